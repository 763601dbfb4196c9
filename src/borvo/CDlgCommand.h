#pragma once

#include <QComboBox>
#include <QWidget>

#include "vetrix/tree/TreeMode.h"

namespace borvo {

// The command bar at the frame's foot: the history, scale and mode groups and the sentence buttons. Its buttons
// trigger the frame's actions; the mode list reports each change of selection.
class CDlgCommand : public QWidget {
    Q_OBJECT

public:
    // `actions` holds the command table's actions; the list starts at the display mode.
    CDlgCommand(const QObject& actions, vetrix::TreeMode displayMode, QWidget* parent = nullptr);

    QComboBox* ModeList() const { return mode_; }

signals:
    void modeChanged(vetrix::TreeMode mode);

private:
    QComboBox* mode_;
};

}  // namespace borvo
