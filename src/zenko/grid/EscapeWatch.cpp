#include "zenko/grid/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zenko {

EscapeWatch::EscapeWatch(QWidget* window) : window_(window ? window->window() : nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
}

EscapeWatch::~EscapeWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// An Esc shortcut of the window would take the key before it is pressed; the override claims it for the watch.
bool EscapeWatch::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !window_ || widget->window() != window_) return false;
    event->accept();
    if (type == QEvent::KeyPress) pressed_ = true;
    return true;
}

}  // namespace zenko
