#include "platform/ui/CFileFolderDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace platform::ui {
namespace {

// The dialog's own label of the button, which it also reports as its label once it has named the button Open.
const QString kOk = QStringLiteral("OK");

}  // namespace

CFileFolderDialog::CFileFolderDialog(QWidget* parent, const QString& caption, const QString& place,
                                     const QString& filter)
    : QFileDialog(parent, caption, place, filter) {
    // The desktop's own dialog cannot be asked to take a folder in place of a file.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLabelText(QFileDialog::Accept, kOk);
    if (auto* buttons = findChild<QDialogButtonBox*>()) ok_ = buttons->button(QDialogButtonBox::Open);
    if (ok_) ok_->installEventFilter(this);
    name_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    KeepOkForTheShownFolder();
}

// A typed name is read from the name field itself: while a path is typed, the dialog selects each folder on the way
// in its list, and those count among its selected files. With no name typed, a folder or file picked in the list is
// what the dialog reports, else the folder shown; empty when it reports more than one.
QString CFileFolderDialog::NamedPath() const {
    const QString typed = name_ ? name_->text().trimmed() : QString();
    if (!typed.isEmpty()) return QDir::cleanPath(directory().absoluteFilePath(typed));
    const QStringList chosen = selectedFiles();
    return chosen.size() == 1 ? QDir::cleanPath(QFileInfo(chosen.front()).absoluteFilePath()) : QString();
}

bool CFileFolderDialog::NamesShownFolder() const {
    const QString named = NamedPath();
    return !named.isEmpty() &&
           QFileInfo(named).canonicalFilePath() == QFileInfo(directory().absolutePath()).canonicalFilePath();
}

// The file dialog greys OK, or names it Open, whenever the name field stands for the folder shown, since it takes
// files only; here that is the way to choose the folder, so OK stays OK and enabled for it.
void CFileFolderDialog::KeepOkForTheShownFolder() {
    if (!ok_ || !NamesShownFolder()) return;
    if (!ok_->isEnabled()) ok_->setEnabled(true);
    if (ok_->text() != kOk) ok_->setText(kOk);
}

bool CFileFolderDialog::eventFilter(QObject* watched, QEvent* event) {
    // The dialog also updates the button when the folder's entries arrive from its reader thread, so the button is
    // set right again before each time it paints, as well as when it is disabled.
    const bool changing = event->type() == QEvent::EnabledChange || event->type() == QEvent::Paint;
    if (watched == ok_ && changing) KeepOkForTheShownFolder();
    return QFileDialog::eventFilter(watched, event);
}

void CFileFolderDialog::accept() {
    const QString named = NamedPath();
    const QFileInfo info(named);
    if (NamesShownFolder() || info.isFile()) {
        chosen_ = NamesShownFolder() ? QDir::cleanPath(directory().absolutePath()) : named;
        // The file dialog's own would enter the folder rather than end with it.
        QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
    } else if (info.isDir()) {
        // Another folder is entered, as in any open dialog; OK then takes it.
        setDirectory(named);
        if (name_) name_->clear();
    }
}

}  // namespace platform::ui
