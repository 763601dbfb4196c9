/*
 * Turns a command setting into a quoted command line and combines it with the stored folder and
 * encoding.
 */
#include "engine/link/EngineCommand.h"

#include "kwicoption/AppSettings.h"
#include "platform/ChildProcess.h"
#include "platform/ProgramPaths.h"

namespace engine {

QString EngineCommandLine(const QString& setting) {
    QStringList words = platform::ChildProcess::SplitCommand(setting);
    if (words.isEmpty()) return {};
    // A program that is not found keeps its name as written, so a failure shows only when the
    // child is started.
    if (const QString found = platform::FindProgram(words.first()); !found.isEmpty()) words.first() = found;
    QStringList quoted;
    for (const QString& word : words) quoted << QStringLiteral("\"%1\"").arg(word);
    return quoted.join(QLatin1Char(' '));
}

ConsoleSetup EditorEngineSetup(const QString& commandSetting) {
    // The kind stays Engine and the log stays off, by the defaults.
    ConsoleSetup setup;
    setup.command = EngineCommandLine(commandSetting);
    setup.workingFolder = kwicoption::GetAppSettings().Get(kwicoption::setting::EngineCmdWd);
    setup.encoding = kwicoption::GetEngineEncoding();
    return setup;
}

}  // namespace engine
