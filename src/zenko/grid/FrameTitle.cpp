#include "zenko/grid/FrameTitle.h"

#include <QWidget>

namespace zenko {

QString FrameTitle(const QWidget& frame) {
    // Inside the main window the frame is a sub-window's content, and the sub-window carries the title.
    QString title = frame.parentWidget() ? frame.parentWidget()->windowTitle() : frame.windowTitle();
    title.remove(QStringLiteral("[*]"));
    if (title.endsWith(u'*')) title.chop(1);
    return title;
}

}  // namespace zenko
