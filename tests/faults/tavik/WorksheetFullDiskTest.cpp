// A worksheet saved through the main window onto a really full file system: the warning names the file and the
// reason, and the worksheet that was there stays whole.

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "faults/FullDisk.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace faults {
namespace {

// Opens a stored worksheet in the main window, adds an item, fills the disk and saves. The save
// must return false after one message, with the old file unchanged and the document still
// modified, so that the item is not taken for saved.
TEST(WorksheetFullDiskTest, ASaveSaysWhyAndKeepsTheOldFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    const kwicoption::ScopedSetting encoding(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    const QString path = QDir(disk.Folder()).filePath("nouns.kwc");
    // A worksheet file starts with its record count, so this is a valid one without records.
    const QByteArray old = "0\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();

    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    zenko::CMainFrame main;
    zenko::CChildFrame* child = main.OpenWorksheet(path);
    ASSERT_NE(child, nullptr);
    auto item = std::make_unique<engine::KwicItem>();
    engine::KwicProperty word;
    // 4096 characters of three UTF-8 bytes each make 12288 bytes, far more than the old file's
    // two.
    word.SetValue(engine::Morph, QString(4096, QChar(u'猫')));
    item->centre.Words().push_back(word);
    child->Document()->AppendItem(std::move(item));
    disk.Fill();

    // Queued after the opening, so that this answer is meant for the save's message.
    answers.AnswerMessage(QMessageBox::Ok);
    EXPECT_FALSE(main.Save(child));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Error: " + path + "\nNo space left on device");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(disk.Files(), QStringList{"nouns.kwc"});
    EXPECT_TRUE(child->Document()->IsModified());
}

}  // namespace
}  // namespace faults
