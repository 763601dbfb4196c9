#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zenko {

// Hears Esc in one window while a piece of work runs in slices from the event loop. The Esc it hears goes no
// further; every other event takes its usual way.
class EscapeWatch : public QObject {
public:
    explicit EscapeWatch(QWidget* window);
    ~EscapeWatch() override;

    // Whether Esc has been pressed in the window since the watch began.
    bool WasPressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool pressed_ = false;
};

}  // namespace zenko
