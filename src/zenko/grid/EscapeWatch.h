#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zenko {

// Lets a long piece of work on the main thread hear Esc in one window. While it lives, the user's input to the
// program is held back: Pressed() takes what is pending, keeps an Esc meant for the window and drops the rest, so
// that no command runs half-way through the work. Network and bus replies wait for the work to end.
class EscapeWatch : public QObject {
public:
    explicit EscapeWatch(QWidget* window);
    ~EscapeWatch() override;

    // Takes the pending input; whether Esc has been pressed in the window since the watch began.
    bool Pressed();
    bool WasPressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool pressed_ = false;
};

}  // namespace zenko
