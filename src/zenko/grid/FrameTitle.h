#pragma once

#include <QString>

class QWidget;

namespace zenko {

// The name that a child frame's window shows, without the mark of unsaved changes: what the questions about the
// document and the merged grid's columns call it.
QString FrameTitle(const QWidget& frame);

}  // namespace zenko
