#include "platform/ui/CFileFolderDialog.h"

#include <QFileInfo>

namespace platform::ui {

CFileFolderDialog::CFileFolderDialog(QWidget* parent, const QString& caption, const QString& place,
                                     const QString& filter)
    : QFileDialog(parent, caption, place, filter) {
    // The desktop's own dialog cannot be asked to take a folder in place of a file.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
}

void CFileFolderDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (chosen.size() != 1) return;
    const QFileInfo info(chosen.front());
    // With no name typed, the dialog reports the folder it shows: that folder is the choice.
    if (info.isDir() && info.absoluteFilePath() == QFileInfo(directory().absolutePath()).absoluteFilePath()) {
        QDialog::accept();
        return;
    }
    if (info.isDir() || info.isFile()) QFileDialog::accept();  // a folder is entered, a file taken
}

}  // namespace platform::ui
