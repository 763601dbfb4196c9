/*
 * Shows a tree through its drawer, on the screen and on the clipboard alike. Setting the root or
 * changing a drawing parameter must be followed by a layout, since painting and copying both use
 * the last one.
 */
#include "quillo/CStructure.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/ui/Desktop.h"
#include "quillo/Ids.h"

namespace quillo {

CStructure::CStructure(QWidget* parent) : QWidget(parent) {
    setObjectName(widgets::IdName(ids::kTree));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(kBackground));
    setPalette(colours);
    resize(500, 500);
}

void CStructure::SetRoot(const WordNode* root) {
    root_ = root;
    Relayout();
    update();
}

void CStructure::Relayout() {
    if (!root_) return;
    drawer_.Layout(*root_);
    const QSize extent = drawer_.GetExtent();
    // The size is touched only when the extent changes, but the repaint below is always needed:
    // boxes can change within the same extent.
    if (extent != extent_) {
        extent_ = extent;
        resize(extent);
    }
    update();
}

void CStructure::paintEvent(QPaintEvent* event) {
    if (!root_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawer_.Draw(painter, event->rect());
}

void CStructure::SnapToClipboard() const {
    if (!root_) return;
    const QSize size = drawer_.GetExtent();
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(root_->word.GetValue(0));
    QImage png(size, QImage::Format_ARGB32);
    png.fill(kBackground);
    // Each round's painter ends with its scope, which completes the SVG before the buffer's bytes
    // are copied.
    for (QPaintDevice* device : {static_cast<QPaintDevice*>(&generator), static_cast<QPaintDevice*>(&png)}) {
        QPainter painter(device);
        painter.setRenderHint(QPainter::Antialiasing);
        // The image was filled above; the SVG starts without a background.
        if (device == &generator) painter.fillRect(QRect(QPoint(), size), QColor(kBackground));
        drawer_.Draw(painter);
    }
    platform::ui::CopyPicture(svg, png);
}

}  // namespace quillo
