// Search conditions saved onto a really full file system: a warning, and the old file whole.

#include <QDir>
#include <QFile>
#include <QMainWindow>

#include <gtest/gtest.h>

#include "faults/FullDisk.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/SearchConditionFiles.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace faults {
namespace {

// Puts an old conditions file on the disk, fills the disk and saves the search bar's conditions
// over that file. The queued answers play the user: first the file dialog gets the path, then the
// warning gets its Ok. The old bytes must survive, with nothing else in the folder.
TEST(ConditionFileFullDiskTest, ASaveWarnsAndKeepsTheOldFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    const kwicoption::ScopedSetting encoding(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    const QString path = QDir(disk.Folder()).filePath("nouns.cnd");
    const QByteArray old = "the old conditions\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    // Filled after the old file is written and closed, since its own bytes need room too.
    disk.Fill();

    QMainWindow window;
    auto* bar = new zenko::CKwicSearchBar(&window);
    window.addDockWidget(Qt::TopDockWidgetArea, bar);
    zenko::SearchConditionFiles files(*bar, window);
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {path});
    answers.AnswerMessage(QMessageBox::Ok);
    files.Save();
    EXPECT_EQ(answers.Unused(), 0u);
    // Stops the test on a wrong count, because the next line indexes the second prompt.
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_TRUE(answers.Asked()[1].text.contains("nouns.cnd")) << answers.Asked()[1].text.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // A partly written temporary file beside the old one would show up here.
    EXPECT_EQ(disk.Files(), QStringList{"nouns.cnd"});
}

}  // namespace
}  // namespace faults
