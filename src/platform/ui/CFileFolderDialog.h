#pragma once

#include <QFileDialog>

namespace platform::ui {

// An open dialog that takes an existing file, or the folder it shows when Open is pressed with no file named.
class CFileFolderDialog : public QFileDialog {
    Q_OBJECT

public:
    CFileFolderDialog(QWidget* parent, const QString& caption, const QString& place, const QString& filter);

    void accept() override;
};

}  // namespace platform::ui
