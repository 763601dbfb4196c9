/*
 * Finds companion programs by name, looking beside the running program before the search path.
 */
#include "platform/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

QString FindProgram(const QString& name) {
    QString bare = name;
    if (bare.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) bare.chop(4);
    if (bare.isEmpty()) return {};
    // A name with a slash is taken as a path: a relative one counts from the working directory,
    // and PATH is not tried for it.
    if (bare.contains(QLatin1Char('/'))) {
        const QFileInfo file(bare);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    const QFileInfo beside(QDir(ProgramFolder()).filePath(bare));
    if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(bare);
}

}  // namespace platform
