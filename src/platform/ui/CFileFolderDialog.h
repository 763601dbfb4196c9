#pragma once

#include <QFileDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace platform::ui {

// An open dialog that takes an existing file, or a folder: the folder it shows is chosen by OK while the name field
// is empty or names that folder ("." or its path). A folder picked in the list is entered first, as in any open
// dialog, and OK then takes it.
class CFileFolderDialog : public QFileDialog {
    Q_OBJECT

public:
    CFileFolderDialog(QWidget* parent, const QString& caption, const QString& place, const QString& filter);

    // The file or folder taken, as a clean absolute path; empty until the dialog ends with OK.
    QString Chosen() const { return chosen_; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The path that the name field, or else the list, stands for.
    QString NamedPath() const;
    bool NamesShownFolder() const;
    void KeepOkForTheShownFolder();

    QPointer<QPushButton> ok_;
    QPointer<QLineEdit> name_;
    QString chosen_;
};

}  // namespace platform::ui
