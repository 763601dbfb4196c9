#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kwicoption/AppSettings.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/SearchConditionFiles.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {
namespace {

TEST(SearchConditionFilesTest, ANameWithoutExtensionTakesTheConditionFilesOneAndTheRecordsNameIsRefused) {
    kwicoption::GetAppSettings().SetEngineEncode(QStringLiteral("UTF-8"));
    QTemporaryDir folder;
    QMainWindow window;
    auto* bar = new CKwicSearchBar(&window);
    window.addDockWidget(Qt::TopDockWidgetArea, bar);
    SearchConditionFiles files(*bar, window);
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    struct Case {
        const char* chosen;
        const char* written;  // empty: refused
    };
    const Case cases[] = {
        {"nouns", "nouns.cnd"}, {"verbs.txt", "verbs.txt"}, {"lastsearch", ""}, {"LASTSEARCH.CND", ""}};
    for (const Case& c : cases) {
        const std::size_t before = answers.Asked().size();
        answers.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {folder.filePath(c.chosen)});
        if (!*c.written) answers.AnswerMessage(QMessageBox::Ok);
        files.Save();
        if (*c.written) {
            EXPECT_TRUE(QFile::exists(folder.filePath(c.written))) << c.chosen;
            EXPECT_EQ(answers.Asked().size(), before + 1) << c.chosen;
        } else {
            ASSERT_EQ(answers.Asked().size(), before + 2) << c.chosen;
            EXPECT_EQ(answers.Asked().back().text, "Cannot use reserved filename.");
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"nouns.cnd", "verbs.txt"}));
}

}  // namespace
}  // namespace zenko
