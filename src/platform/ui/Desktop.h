#pragma once

#include <QString>

class QImage;

namespace platform::ui {

// Opens the file with the program that the desktop chose for its kind; false when there is none.
bool OpenWithDesktop(const QString& path);

// Ordinary clipboard text.
void CopyText(const QString& text);
// A picture on the clipboard, as SVG for programs that scale it and as PNG for the others.
void CopyPicture(const QByteArray& svg, const QImage& png);

}  // namespace platform::ui
