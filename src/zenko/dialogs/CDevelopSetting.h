#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zenko {

// "Search Options": the engine's command lines, its working folder and encoding, whether a search first clears the
// list, and whether the engine pane shows the engine's lines.
class CDevelopSetting : public QDialog {
    Q_OBJECT

public:
    explicit CDevelopSetting(QWidget* parent = nullptr);

    // Copies the settings in, runs the dialog and, on OK only, copies them back. True on OK.
    static bool Edit(QWidget* parent);

    // Refuses an encoding that the engine does not speak, with a message, and stays open.
    void accept() override;

private:
    QCheckBox* clear_;
    QLineEdit* command_;
    QLineEdit* editorCommand_;
    QLineEdit* workingFolder_;
    QComboBox* encoding_;
    QCheckBox* showLog_;
};

}  // namespace zenko
