#pragma once

#include <QWidget>

class QCheckBox;
class QSlider;
class QToolButton;

namespace quillo {

// The command bar under the tabs: the spacing sliders "Rx" and "Ry" (1 to 500 hundredths), "Show Details",
// "Snap" and "Close". Each control says what it wants through a signal; the frame acts on it.
class CDlgCommand : public QWidget {
    Q_OBJECT

public:
    explicit CDlgCommand(QWidget* parent = nullptr);

    QSlider* HorizontalSlider() const { return horizontal_; }
    QSlider* VerticalSlider() const { return vertical_; }
    QCheckBox* DetailsBox() const { return details_; }
    QToolButton* SnapButton() const { return snap_; }
    QToolButton* CloseButton() const { return close_; }

signals:
    void horizontalMoved(int position);
    void verticalMoved(int position);
    void detailsToggled(bool details);
    void snapPressed();
    void closePressed();

private:
    QSlider* MakeSlider(int id);
    QToolButton* MakeButton(int id, const QString& text, const QString& icon, const QString& tip);

    QSlider* horizontal_;
    QSlider* vertical_;
    QCheckBox* details_;
    QToolButton* snap_;
    QToolButton* close_;
};

}  // namespace quillo
