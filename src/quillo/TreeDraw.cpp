/*
 * Measures the boxes for the layout and paints the result with the same font and the same lines of
 * text, so that what was measured is what is drawn. Layout must run after each change of the
 * parameters and before Draw, which takes the box places from the last layout but the height and
 * the lines from the current parameters.
 */
#include "quillo/TreeDraw.h"

#include <QFontMetrics>
#include <QPainter>

#include <iterator>

#include "engine/model/AttributeNames.h"
#include "platform/ui/Fonts.h"

namespace quillo {
namespace {

QFont BoxFont() {
    platform::ui::InstallFontSubstitutions();
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

TreeDraw::TreeDraw() : font_(BoxFont()) {}

QStringList TreeDraw::Lines(const WordNode& node) const {
    QStringList lines;
    const int count = params_.details ? engine::kAttributeCount : 1;
    for (int attribute = 0; attribute < count; ++attribute) lines << node.word.GetValue(attribute);
    return lines;
}

// A text that does not fit widens its box, with the inset kept on both sides.
int TreeDraw::BoxWidth(const WordNode& node) const {
    const QFontMetrics metrics(font_);
    int width = TreeLayout::kBaseWidth;
    for (const QString& line : Lines(node)) {
        width = std::max(width, metrics.horizontalAdvance(line) + 2 * TreeLayout::kTextInset);
    }
    return width;
}

const TreeLayout& TreeDraw::Layout(const WordNode& root) {
    layout_ = TreeLayout::Make(root, params_, [this](const WordNode& node) { return BoxWidth(node); });
    return layout_;
}

void TreeDraw::Draw(QPainter& painter, const QRect& exposed) const {
    painter.save();
    // With bounds starting at (-70, -40), that corner is painted at (0, 0); the exposed area is
    // moved the opposite way to match the boxes.
    painter.translate(-layout_.bounds.topLeft());
    const QRect visible = exposed.isEmpty() ? layout_.bounds : exposed.translated(layout_.bounds.topLeft());
    const int half = params_.BoxHeight() / 2;
    painter.setPen(QPen(Qt::black, 2));
    // All lines are drawn before the boxes, whose white fill then covers the part that runs to the
    // child's centre.
    for (const TreeLayout::Box& box : layout_.boxes) {
        if (box.parent < 0) continue;
        const QPoint from = std::next(layout_.boxes.begin(), box.parent)->centre + QPoint(0, half);
        // Normalized because a child may lie to the left of its parent; the 2 pixels make room for
        // the pen's width.
        if (QRect(from, box.centre).normalized().adjusted(-2, -2, 2, 2).intersects(visible)) {
            painter.drawLine(from, box.centre);
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.setFont(font_);
    for (const TreeLayout::Box& box : layout_.boxes) {
        if (!box.rect.intersects(visible)) continue;
        painter.drawRect(box.rect);
        const QStringList lines = Lines(*box.node);
        int top = box.rect.top() + TreeLayout::kTextInset;
        for (const QString& line : lines) {
            painter.drawText(
                QRect(box.rect.left() + TreeLayout::kTextInset, top, box.rect.width(), TreeLayout::kLineHeight),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
            top += TreeLayout::kLineHeight;
        }
    }
    painter.restore();
}

}  // namespace quillo
