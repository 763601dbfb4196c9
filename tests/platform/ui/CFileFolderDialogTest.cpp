#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ui/CFileFolderDialog.h"

namespace platform::ui {
namespace {

// Open with no name takes the folder shown; a name takes that file; a name of nothing there takes nothing.
TEST(CFileFolderDialog, TakesTheFolderShownOrAnExistingFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("a b.cabocha"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    CFileFolderDialog dialog(nullptr, "Open", folder.path(), "All Files (*)");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(folder.path()).absolutePath()});

    CFileFolderDialog named(nullptr, "Open", folder.path(), "All Files (*)");
    named.selectFile(file.fileName());
    named.accept();
    EXPECT_EQ(named.result(), QDialog::Accepted);
    EXPECT_EQ(named.selectedFiles(), QStringList{file.fileName()});

    CFileFolderDialog missing(nullptr, "Open", folder.path(), "All Files (*)");
    missing.selectFile(folder.filePath("none"));
    missing.accept();
    EXPECT_EQ(missing.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace platform::ui
