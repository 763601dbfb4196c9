/*
 * Writes, reads and removes the per-user settings through which a host finds the library. Each
 * operation opens its own settings object on the same store, and the class's entries lie under one
 * key built from the class id. Whatever Register adds outside that key needs its own line in
 * Unregister, or it stays behind.
 */
#include "vetrix/control/Registration.h"

#include <QSettings>

#include "vetrix/IVetrixControl.h"

namespace vetrix {
namespace {

constexpr char kClassName[] = "VetrixControl Class";
constexpr char kIndependentProgId[] = "Vetrix.VetrixControl";
// Recompose on resize, can't link inside, inside-out, activate when visible, set client site first.
constexpr char kMiscStatus[] = "131473";

// QSettings cannot be copied; returning it by value works because the temporary is built directly
// in the caller's object.
QSettings Classes() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Classes"));
}

QString ClassKey() {
    return QStringLiteral("CLSID/") + QLatin1String(kVetrixControlClassId);
}

}  // namespace

QString Registration::RegisteredPath() {
    // A missing entry yields an invalid variant, whose text is empty.
    return Classes().value(ClassKey() + QStringLiteral("/InprocServer32")).toString();
}

bool Registration::Register(const QString& libraryPath) {
    QSettings classes = Classes();
    const QString appId = QLatin1String(kVetrixApplicationId);
    classes.setValue(QStringLiteral("AppID/") + appId, QStringLiteral("Vetrix"));
    classes.setValue(QStringLiteral("AppID/Vetrix.DLL/AppID"), appId);
    const QString progId = QLatin1String(kVetrixProgId);
    classes.setValue(progId, kClassName);
    classes.setValue(progId + QStringLiteral("/CLSID"), kVetrixControlClassId);
    classes.setValue(kIndependentProgId, kClassName);
    classes.setValue(QStringLiteral("%1/CLSID").arg(kIndependentProgId), kVetrixControlClassId);
    // Links the id without a version to the one with it, so a lookup by the first can reach the
    // current class.
    classes.setValue(QStringLiteral("%1/CurVer").arg(kIndependentProgId), progId);

    const QString key = ClassKey();
    // Removing the key takes everything below it along, so nothing from an earlier registration
    // survives. It must come before the writes that follow.
    classes.remove(key);
    classes.setValue(key, kClassName);
    classes.setValue(key + QStringLiteral("/ProgID"), progId);
    classes.setValue(key + QStringLiteral("/VersionIndependentProgID"), kIndependentProgId);
    classes.setValue(key + QStringLiteral("/InprocServer32"), libraryPath);
    classes.setValue(key + QStringLiteral("/ThreadingModel"), QStringLiteral("Apartment"));
    classes.setValue(key + QStringLiteral("/AppID"), appId);
    classes.setValue(key + QStringLiteral("/MiscStatus/1"), kMiscStatus);
    classes.setValue(key + QStringLiteral("/TypeLib"), kVetrixLibraryId);
    classes.setValue(key + QStringLiteral("/Version"), QStringLiteral("1.0"));
    // setValue may only change the values in memory. Syncing first lets the status tell whether
    // they could be written.
    classes.sync();
    return classes.status() == QSettings::NoError;
}

bool Registration::Unregister() {
    QSettings classes = Classes();
    classes.remove(QStringLiteral("AppID/") + QLatin1String(kVetrixApplicationId));
    classes.remove(QStringLiteral("AppID/Vetrix.DLL"));
    // Takes the CLSID entry below it along, as the next line does for CLSID and CurVer.
    classes.remove(QLatin1String(kVetrixProgId));
    classes.remove(kIndependentProgId);
    classes.remove(ClassKey());
    classes.sync();
    // Removing keys that do not exist is no error, so unregistering twice does not fail for that
    // reason.
    return classes.status() == QSettings::NoError;
}

}  // namespace vetrix
