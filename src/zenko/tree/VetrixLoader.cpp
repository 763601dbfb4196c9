/*
 * Finds the plug-in library that provides the tree control's class factory and keeps that factory
 * for later calls. Candidate paths are tried in order, and the first that yields a factory ends
 * the search.
 */
#include "zenko/tree/VetrixLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>
#include <QSettings>

#include "vetrix/IVetrixControl.h"

namespace zenko {
namespace {

// The metadata is read without loading the library, so an unrelated library beside the program
// runs no code here.
bool HasClass(const QPluginLoader& loader) {
    const QJsonObject data = loader.metaData();
    return data.value(QStringLiteral("IID")).toString() == QLatin1String(VetrixClassFactory_iid) &&
           data.value(QStringLiteral("MetaData"))
                   .toObject()
                   .value(QStringLiteral("ClassId"))
                   .toString()
                   .compare(QLatin1String(vetrix::kVetrixControlClassId), Qt::CaseInsensitive) == 0;
}

vetrix::IVetrixClassFactory* Load(const QString& path, QString& error) {
    // The loader's destructor does not unload the library, so the factory outlives it.
    QPluginLoader loader(path);
    // A library of another class leaves the error alone; only a matching one that fails to load
    // sets it.
    if (!HasClass(loader)) return nullptr;
    auto* factory = qobject_cast<vetrix::IVetrixClassFactory*>(loader.instance());
    if (!factory) error = loader.errorString();
    return factory;
}

QStringList Candidates() {
    QStringList paths;
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (QLibrary::isLibrary(name)) paths << folder.filePath(name);
    }
    // On Windows this is the current user's Software\Classes registry key.
    const QSettings classes(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Classes"));
    const QString registered =
        classes.value(QStringLiteral("CLSID/%1/InprocServer32").arg(QLatin1String(vetrix::kVetrixControlClassId)))
            .toString();
    if (!registered.isEmpty()) paths << registered;
    return paths;
}

}  // namespace

vetrix::IVetrixClassFactory* VetrixLoader::Factory(QString* error) {
    // Only a success is remembered, so a call after a failure searches again.
    static vetrix::IVetrixClassFactory* found = nullptr;
    if (found) return found;
    QString reason;
    for (const QString& path : Candidates()) {
        found = Load(path, reason);
        if (found) return found;
    }
    if (error) {
        *error = reason.isEmpty() ? QStringLiteral("The tree control library (Vetrix) was not found beside %1.")
                                        .arg(QCoreApplication::applicationDirPath())
                                  : reason;
    }
    return nullptr;
}

}  // namespace zenko
