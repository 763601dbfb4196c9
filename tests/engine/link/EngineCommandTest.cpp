/*
 * Checks how a stored engine setting becomes a quoted command line, and how an editor's console
 * setup is put together from that line and two further settings. The second test relies on
 * EngineCommandLine for its expected command, so only the first pins down the quoting itself.
 */
#include <gtest/gtest.h>

#include "engine/link/EngineCommand.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ProgramPaths.h"

namespace engine {
namespace {

// A stored Windows name finds the program built beside this one; words keep their grouping through the quotes.
TEST(EngineCommandTest, FindsTheProgramAndQuotesEveryWord) {
    // The expected path has no .exe, so that ending has to be dropped to find the program. A name
    // that is not found stays as written, only quoted, and an empty setting gives an empty line
    // rather than a pair of quotes.
    const QString beside = platform::ProgramFolder() + QStringLiteral("/child_helper");
    const struct {
        QString setting;
        QString line;
    } cases[] = {
        {QStringLiteral("child_helper.exe"), u'"' + beside + u'"'},
        {QStringLiteral("child_helper --flag \"a b\""), u'"' + beside + QStringLiteral("\" \"--flag\" \"a b\"")},
        {QStringLiteral("no-such-engine -x"), QStringLiteral("\"no-such-engine\" \"-x\"")},
        {QString(), QString()},
    };
    for (const auto& [setting, line] : cases) EXPECT_EQ(EngineCommandLine(setting), line) << setting.toStdString();
}

TEST(EngineCommandTest, AnEditorsEngineTakesItsFolderAndEncodingFromTheSettings) {
    // Both overrides are named objects because they have to last until EditorEngineSetup has read
    // the settings.
    const kwicoption::ScopedSetting folder(kwicoption::setting::EngineCmdWd, QStringLiteral("/srv/corpora"));
    const kwicoption::ScopedSetting encoding(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    const ConsoleSetup setup = EditorEngineSetup(QStringLiteral("child_helper.exe"));
    EXPECT_EQ(setup.kind, ConsoleSetup::Kind::Engine);
    EXPECT_EQ(setup.command, EngineCommandLine(QStringLiteral("child_helper.exe")));
    EXPECT_EQ(setup.workingFolder, "/srv/corpora");
    EXPECT_EQ(setup.encoding, "UTF-8");
}

}  // namespace
}  // namespace engine
