/*
 * Builds the setup that the engine is started with from the stored command, folder and encoding.
 */
#include "lunet/EngineSetup.h"

#include "kwicoption/AppSettings.h"
#include "platform/ChildProcess.h"
#include "platform/ProgramPaths.h"

namespace lunet {

engine::ConsoleSetup EditorEngineSetup() {
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::ConsoleSetup setup;
    QStringList words = platform::ChildProcess::SplitCommand(settings.engineTagCmd);
    if (!words.isEmpty()) {
        // Only the first word is looked up as a program; it stays as stored when nothing is found.
        if (const QString found = platform::FindProgram(words.first()); !found.isEmpty()) words.first() = found;
        QStringList quoted;
        // The quotes keep a found path with blanks in it one word.
        for (const QString& word : words) quoted << QStringLiteral("\"%1\"").arg(word);
        setup.command = quoted.join(QLatin1Char(' '));
    }
    setup.workingFolder = settings.engineCmdWd;
    setup.encoding = kwicoption::GetEngineEncoding();
    return setup;
}

}  // namespace lunet
