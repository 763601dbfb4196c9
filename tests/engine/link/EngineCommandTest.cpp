#include <gtest/gtest.h>

#include "engine/link/EngineCommand.h"
#include "kwicoption/AppSettings.h"
#include "platform/ProgramPaths.h"

namespace engine {
namespace {

// A stored Windows name finds the program built beside this one; words keep their grouping through the quotes.
TEST(EngineCommandTest, FindsTheProgramAndQuotesEveryWord) {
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
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const QString folder = settings.engineCmdWd;
    const QString encoding = settings.EngineEncode();
    settings.engineCmdWd = QStringLiteral("/srv/corpora");
    settings.SetEngineEncode(QStringLiteral("UTF-8"));
    const ConsoleSetup setup = EditorEngineSetup(QStringLiteral("child_helper.exe"));
    EXPECT_EQ(setup.kind, ConsoleSetup::Kind::Engine);
    EXPECT_EQ(setup.command, EngineCommandLine(QStringLiteral("child_helper.exe")));
    EXPECT_EQ(setup.workingFolder, "/srv/corpora");
    EXPECT_EQ(setup.encoding, "UTF-8");
    settings.engineCmdWd = folder;
    settings.SetEngineEncode(encoding);
}

}  // namespace
}  // namespace engine
