#include "platform/ui/Widths.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

// The icon, the three buttons and the gaps of a title bar, in heights of its font, with room for a title font a little
// larger than the application's, as window managers draw titles centred between the icon and the buttons.
constexpr int kTitleBarControls = 10;

}  // namespace

int ScaledWidth(int width, const QFontMetrics& metrics, double measuredDigitWidth) {
    const double digit = metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
    return std::max(width, static_cast<int>(std::ceil(width * digit / measuredDigitWidth)));
}

int CellWidth(const QWidget& view, const QString& text) {
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kTitleBarControls * metrics.height();
}

void FitTitle(QWidget& window) {
    const int width = TitleBarWidth(window.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        // A message box sets its own size from its layout's, so the room is a row of the layout.
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                          grid->columnCount());
        }
        return;
    }
    if (window.minimumWidth() < width) window.setMinimumWidth(width);
}

}  // namespace platform::ui
