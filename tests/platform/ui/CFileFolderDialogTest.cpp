/*
 * Checks a file dialog that can return either a folder or an existing file. The first test sets
 * the name and calls accept() directly; the second works the visible dialog with mouse and keys,
 * where the same button first enters a picked folder and then takes it. Chosen() gives the path
 * taken, or an empty string if there is none.
 */
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

    // No name is selected here, so accept() has only the folder shown to take.
    CFileFolderDialog dialog(nullptr, "Open", folder.path(), "All Files (*)");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(folder.path()).absolutePath()});
    EXPECT_EQ(dialog.Chosen(), QDir(folder.path()).absolutePath());

    CFileFolderDialog named(nullptr, "Open", folder.path(), "All Files (*)");
    named.selectFile(file.fileName());
    named.accept();
    EXPECT_EQ(named.result(), QDialog::Accepted);
    EXPECT_EQ(named.selectedFiles(), QStringList{file.fileName()});
    EXPECT_EQ(named.Chosen(), file.fileName());

    CFileFolderDialog missing(nullptr, "Open", folder.path(), "All Files (*)");
    missing.selectFile(folder.filePath("none"));
    missing.accept();
    // A QDialog that has not been closed also reports Rejected, so this means that accept() took
    // nothing.
    EXPECT_EQ(missing.result(), QDialog::Rejected);
    EXPECT_EQ(missing.Chosen(), QString());
}

// The button is found by its role, since its caption changes to "OK" during the test. Without a
// button box the result is null.
QPushButton* OkButton(QFileDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
}

// Clicks the entry of that name in the dialog's list, once the folder has been read.
void ClickEntry(QFileDialog& dialog, const QString& name) {
    // This is the object name that Qt's own file dialog gives its list; a native dialog has no
    // such child.
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_TRUE(list);
    QModelIndex entry;
    // The folder is read in the background, so the rows are searched again until the name turns
    // up, while qWaitFor() keeps events running. A failed assertion leaves only this function, not
    // the calling test.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, list->rootIndex());
            if (index.data().toString() == name) entry = index;
        }
        return entry.isValid();
    }));
    // An item view receives its mouse events through the viewport, and visualRect() is in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

// A subfolder picked with the mouse is entered by Open; then OK takes it, with the name field empty or naming it.
TEST(CFileFolderDialog, AFolderIsChosenWithTheMouse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    QFile file(folder.filePath("sub/a.cabocha"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString sub = QDir(folder.filePath("sub")).absolutePath();

    // Once the folder has been entered, these four entries all mean that folder: nothing, a dot,
    // its full path, and the path with a slash at the end. Each one gets a fresh dialog.
    for (const QString& typed : {QString(), QStringLiteral("."), sub, sub + u'/'}) {
        CFileFolderDialog dialog(nullptr, "Open", folder.path(), "All Files (*)");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QPushButton* ok = OkButton(dialog);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isEnabled()) << "the folder shown can be chosen at once";

        ClickEntry(dialog, QStringLiteral("sub"));
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "Open enters the folder";
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), sub);

        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        // Clearing the field makes the typed text the whole name; for the empty case it simply
        // stays empty.
        name->clear();
        QTest::keyClicks(name, typed);
        // The completer's list of names, opened by typing, would take the next click for itself.
        if (QCompleter* completer = name->completer(); completer && completer->popup()->isVisible())
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        // The button may follow the typed text only after further events, so its state is awaited.
        // The caption "OK" shows that the next click takes the folder instead of entering one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled() && ok->text() == "OK"; }))
            << typed.toStdString() << ": " << ok->text().toStdString();
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << typed.toStdString();
        // The path has the same form in all four cases, without the dot or the slash that was
        // typed.
        EXPECT_EQ(dialog.Chosen(), sub) << typed.toStdString();
    }
}

}  // namespace
}  // namespace platform::ui
