#pragma once

#include <QString>

class QFontMetrics;
class QWidget;

namespace platform::ui {

// The digits of the dialog font that the default widths of dialogs' lists were measured in.
inline constexpr double kDialogDigitWidth = 6.0;

// A default width measured in pixels of a font whose digits were so wide, giving the same room in the digits of the
// font given. Never narrower than the width given.
int ScaledWidth(int width, const QFontMetrics& metrics, double measuredDigitWidth = kDialogDigitWidth);

// The width of a list cell that shows the text whole in the view's font: the text and the margins that the style
// draws around a cell's text.
int CellWidth(const QWidget& view, const QString& text);

// The width that a title bar needs to show the whole title, beside the window's icon and buttons.
int TitleBarWidth(const QString& title);

// Widens the window, when it is narrower, to show its whole title; a message box, which sizes itself, gets the room
// in its layout.
void FitTitle(QWidget& window);

}  // namespace platform::ui
