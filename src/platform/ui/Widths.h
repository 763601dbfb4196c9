#pragma once

#include <QString>

class QFontMetrics;
class QWidget;

namespace platform::ui {

// The default widths of columns and panes were measured in pixels of a dialog font whose digits are 6 pixels wide;
// this gives the same room in the digits of the font given. Never narrower than the width given.
int ScaledWidth(int width, const QFontMetrics& metrics);

// The width of a list cell that shows the text whole in the view's font: the text and the margins that the style
// draws around a cell's text.
int CellWidth(const QWidget& view, const QString& text);

// The width that a title bar needs to show the whole title, beside the window's icon and buttons.
int TitleBarWidth(const QString& title);

// Widens the window, when it is narrower, to show its whole title; a message box, which sizes itself, gets the room
// in its layout.
void FitTitle(QWidget& window);

}  // namespace platform::ui
