#pragma once

#include <QWidget>

class QCheckBox;

namespace lunet {

// The command bar: the History group with Undo and Redo, OK, Cancel and the check box "View Word Detail". Its
// buttons trigger the frame's actions, which `actions` owns.
class CDlgCommand : public QWidget {
    Q_OBJECT

public:
    CDlgCommand(const QObject& actions, QWidget* parent = nullptr);

private:
    QCheckBox* detail_;
};

}  // namespace lunet
