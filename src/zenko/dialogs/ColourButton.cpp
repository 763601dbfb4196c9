/*
 * Keeps a colour, its icon and its listeners in step: a click asks the chooser, and a chosen
 * colour goes through SetColour, just as one set by code does.
 */
#include "zenko/dialogs/ColourButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace zenko {
namespace {

std::optional<QColor> AskColour(const QColor& current, QWidget* parent) {
    const QColor colour = QColorDialog::getColor(current, parent);
    // getColor marks a cancel by an invalid colour.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(24, 12);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // drawRect with a thin pen covers one pixel more than the given width and height, so 23 by 11
    // outlines the full 24 by 12.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

}  // namespace

ColourButton::ColourButton(const QString& text, ColourChooser chooser, QWidget* parent)
    : QPushButton(text, parent), chooser_(chooser ? std::move(chooser) : ColourChooser(AskColour)) {
    setIconSize(QSize(24, 12));
    setIcon(Swatch(colour_));
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

// The signal goes out even when the colour is unchanged.
void ColourButton::SetColour(const QColor& colour) {
    colour_ = colour;
    setIcon(Swatch(colour_));
    emit colourChanged(colour_);
}

void ColourButton::Choose() {
    if (const std::optional<QColor> chosen = chooser_(colour_, this)) SetColour(*chosen);
}

}  // namespace zenko
