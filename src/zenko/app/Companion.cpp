/*
 * Launches the program detached and without arguments; an empty path and a failed launch both end
 * in the same warning and a false result.
 */
#include "zenko/app/Companion.h"

#include <QProcess>

#include "kwicoption/AppSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Prompt.h"

namespace zenko {

bool StartCompanion(const QString& name, QWidget* parent) {
    const QString program = platform::FindProgram(name);
    if (!program.isEmpty() &&
        QProcess::startDetached(program, {}, kwicoption::GetAppSettings().Get(kwicoption::setting::EngineCmdWd))) {
        return true;
    }
    platform::ui::Prompt::Warning(QStringLiteral("Cannot start process."), parent);
    return false;
}

}  // namespace zenko
