#include "zenko/grid/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zenko {
namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Close: return true;
        default: return false;
    }
}

}  // namespace

EscapeWatch::EscapeWatch(QWidget* window) : window_(window ? window->window() : nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
}

EscapeWatch::~EscapeWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EscapeWatch::Pressed() {
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    return pressed_;
}

bool EscapeWatch::eventFilter(QObject* receiver, QEvent* event) {
    if (!IsInput(event->type())) return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget && window_ && widget->window() == window_) pressed_ = true;
    }
    return true;
}

}  // namespace zenko
