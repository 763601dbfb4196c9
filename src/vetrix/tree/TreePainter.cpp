/*
 * Paints in layers: the background, then each box with its number and words, then the arrows on
 * top. Boxes come from the layout and words from the model, matched by position; arrows, their
 * labels and the crossing flags share one index, so these lists must stay in step.
 */
#include "vetrix/tree/TreePainter.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/model/AttributeNames.h"
#include "platform/Positions.h"

namespace vetrix {

void TreePainter::Paint(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, kBackground);
    const QFontMetrics metrics(numberFont);
    for (std::size_t k = 0; k < layout.Boxes().size(); ++k) {
        painter.setFont(numberFont);
        painter.setPen(Qt::black);
        const QRect at = NumberRect(k);
        painter.drawText(QPoint(at.left(), at.top() + metrics.ascent()), QString::number(k + 1));
        PaintBox(painter, k);
    }
    const std::vector<bool> crossing = model.Crossings();
    const auto draw = [&](std::size_t i, IDepArrow::State state) {
        if (arrows[i]) arrows[i]->Draw(painter, zoom, dragging, state, labels[i]);
    };
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // A negative `current` equals no index, so then nothing is drawn as selected.
        if (std::cmp_equal(i, current)) {
            selected = i;
        } else {
            draw(i, crossing[i] ? IDepArrow::State::Crossing : IDepArrow::State::Plain);
        }
    }
    // Drawn last, so that no other arrow covers it.
    if (selected) draw(*selected, IDepArrow::State::Selected);
}

QRect TreePainter::NumberRect(std::size_t box) const {
    const QFontMetrics metrics(numberFont);
    const QRect frame = layout.Boxes()[box].frame;
    const int width = metrics.horizontalAdvance(QString::number(box + 1));
    // In a row, a number 12 wide beside a frame at x 40 starts at 26, its top level with the
    // frame's.
    const QPoint baseline = mode == TreeMode::Diagonal
                                ? QPoint(frame.left(), frame.top() - 2)
                                : QPoint(frame.left() - width - 2, frame.top() + metrics.ascent());
    return {baseline.x(), baseline.y() - metrics.ascent(), width, metrics.ascent()};
}

QSize TreePainter::NumberSize(const QFont& font, std::size_t count) {
    const QFontMetrics metrics(font);
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, metrics.horizontalAdvance(QChar(c)));
    // Takes the widest digit for every position, so the size suffices for all numbers up to
    // `count`: 12 boxes and a digit of 7 give 14.
    return {digit * platform::IntSize(QString::number(count)), metrics.ascent()};
}

void TreePainter::PaintBox(QPainter& painter, std::size_t box) const {
    const TreeLayout::Box& at = layout.Boxes()[box];
    painter.fillRect(at.frame, kBackground);
    if (std::cmp_equal(box, dropBox)) {
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        // Drawn 1 pixel in, so that the pen of width 2 stays within the frame.
        painter.drawRect(at.frame.adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawRect(at.frame.adjusted(0, 0, -1, -1));
    }
    // The final phrase has a box but no entry in the model, so its frame stays empty.
    if (box >= model.Phrases().size()) return;
    const StructureModel::Phrase& words = model.Phrases()[box];
    for (std::size_t w = 0; w < words.size() && w < at.words.size(); ++w) {
        PaintWord(painter, words[w], at.words[w].translated(at.frame.topLeft()));
    }
}

// Words drawn bold were met by a search condition (red) or marked by the engine (black).
void TreePainter::PaintWord(QPainter& painter, const engine::KwicProperty& word, const QRect& rect) const {
    painter.fillRect(rect, QColor(255, 228, 181));
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    QFont font = wordFont;
    // 0x30 covers both marks; 0x10 alone decides the red below.
    if ((word.Flags() & 0x30) != 0) font.setBold(true);
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(zoom, zoom);
    painter.setFont(font);
    painter.setPen((word.Flags() & 0x10) != 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    // The rectangle is already zoomed and the painter scales again, so its size is divided back.
    // At zoom 2 a width of 80 gives 38 from x 2, which ends at 80 when painted.
    const QRect inner(2, 0, static_cast<int>(rect.width() / zoom) - 2, static_cast<int>(rect.height() / zoom));
    painter.drawText(inner, Qt::AlignCenter, word.GetValue(engine::Morph));
    painter.restore();
}

}  // namespace vetrix
