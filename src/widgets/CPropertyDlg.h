#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;

namespace widgets {

// The small pop-up that edits one row of a word box, placed just under that row. Return or a click anywhere
// outside it confirms the edit; Esc leaves the condition as it was.
class CPropertyDlg : public QDialog {
    Q_OBJECT

public:
    // The offset is from the anchor's top-left corner; the owner is the program's main window.
    CPropertyDlg(QWidget* anchor, QPoint offset, QWidget* owner);

    void SetValue(const QString& value);
    QString Value() const;
    void SetRegularExpression(bool on);
    bool RegularExpression() const;

protected:
    // Where the subclasses add their controls, after the value and "R".
    QHBoxLayout* Controls() const { return controls_; }
    QLineEdit* Edit() const { return edit_; }
    QCheckBox* RegularExpressionBox() const { return regularExpression_; }

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> anchor_;
    QPoint offset_;
    QLineEdit* edit_;
    QCheckBox* regularExpression_;
    QHBoxLayout* controls_;
};

}  // namespace widgets
