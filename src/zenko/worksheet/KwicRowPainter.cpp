/*
 * Draws the cells of concordance rows and measures their words. PaintCell clips and fills a cell,
 * draws its content and then its separator; for the context columns it goes through DrawPortion,
 * which takes each word's strings, fonts and widths from Texts and hands them to DrawWord.
 * LayOutWords runs the same DrawPortion with a list of rectangles instead of a painter, so its
 * rectangles agree with the painted words as long as style, fonts and cells are the same. The
 * fonts are held by reference and must outlive the painter.
 */
#include "zenko/worksheet/KwicRowPainter.h"

#include <QPainter>

#include <algorithm>

#include "engine/model/AttributeNames.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"

namespace zenko {
namespace {

constexpr std::uint32_t kHighlightBit = 0x10;
constexpr std::uint32_t kBoldBit = 0x20;
constexpr std::uint32_t kItalicBit = 0x01;

// An attribute number out of range reads as empty text, which Texts then treats as a missing
// value.
QString AttributeValue(const engine::KwicProperty& word, int attribute) {
    return attribute >= 0 && attribute < engine::kAttributeCount ? word.GetValue(attribute) : QString();
}

// Keeps what stands before the first hyphen, so "a-b-c" becomes "a"; text without a hyphen stays
// whole.
QString ShortPos(const QString& pos) {
    const qsizetype dash = pos.indexOf(u'-');
    return dash < 0 ? pos : pos.left(dash);
}

}  // namespace

const QColor KwicRowPainter::kSelectedBrush(46, 109, 197);
const QColor KwicRowPainter::kRowBrush(250, 240, 230);
const QColor KwicRowPainter::kSeparator(192, 192, 128);

// Red sits in the lowest byte, the reverse of Qt's QRgb, so the value cannot be handed to QColor
// as it is: 0x000000FF is pure red.
QColor ColourFromRgb(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Match number 1 takes the first colour of the table; a number without a place there takes the
// dark grey.
QPen PhrasePen(int matchNumber) {
    const auto& kPhrases = kwicoption::AppSettings::kPhraseColours;
    const QColor colour = platform::HoldsIndex(kPhrases, matchNumber - 1)
                              ? ColourFromRgb(kPhrases[platform::ToIndex(matchNumber - 1)])
                              : QColor(64, 64, 64);
    QPen pen(colour, 2);
    // Square caps carry a line half the pen's width past its ends, so that lines meeting at a
    // corner leave no notch.
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// What Texts finds out about one word and DrawWord needs: cx1 and cx2 are the widths of the two
// texts, cy1 is the height of the first row, and width is the room of the word without the gap
// after it. The font pointers point into fonts_. When Texts returns false, fonts and measures are
// left as they were and must not be used.
struct KwicRowPainter::WordTexts {
    QString first, second;
    const QFont* firstFont;
    const QFont* secondFont;
    int cx1, cy1, cx2, width, ascent1, ascent2;
};

KwicRowPainter::KwicRowPainter(const KwicFonts& fonts, const KwicPaintStyle& style)
    : fonts_(fonts),
      style_(style),
      primary_(fonts.primary),
      primaryB_(fonts.primaryB),
      primaryI_(fonts.primaryI),
      primaryBI_(fonts.primaryBI),
      secondary_(fonts.secondary),
      secondaryB_(fonts.secondaryB),
      title_(fonts.title) {}

bool KwicRowPainter::Texts(const engine::KwicProperty& word, WordTexts& texts) const {
    texts.first = AttributeValue(word, style_.firstRowAttribute);
    texts.second = AttributeValue(word, style_.secondRowAttribute);
    // A word without its first-row value takes no room; in two rows the second-row value is needed as well.
    if (texts.first.isEmpty() || (style_.twoRows && texts.second.isEmpty())) return false;
    if (style_.twoRows && style_.shortPos) {
        // Only one text is shortened, and only in two rows; if both rows show Pos, the second
        // keeps its full value.
        if (style_.firstRowAttribute == engine::Pos) {
            texts.first = ShortPos(texts.first);
        } else if (style_.secondRowAttribute == engine::Pos) {
            texts.second = ShortPos(texts.second);
        }
    }
    const auto flags = static_cast<std::uint32_t>(word.Flags());
    const bool italic = flags & kItalicBit;
    const QFontMetrics* first;
    const QFontMetrics* second;
    if (flags & (kHighlightBit | kBoldBit)) {
        texts.firstFont = italic ? &fonts_.primaryBI : &fonts_.primaryB;
        first = italic ? &primaryBI_ : &primaryB_;
        // The second row has no italic font, so the italic bit changes the first row alone.
        texts.secondFont = &fonts_.secondaryB;
        second = &secondaryB_;
    } else {
        texts.firstFont = italic ? &fonts_.primaryI : &fonts_.primary;
        first = italic ? &primaryI_ : &primary_;
        texts.secondFont = &fonts_.secondary;
        second = &secondary_;
    }
    texts.cx1 = first->horizontalAdvance(texts.first);
    texts.cy1 = first->height();
    texts.ascent1 = first->ascent();
    texts.ascent2 = second->ascent();
    texts.cx2 = second->horizontalAdvance(texts.second);
    // Texts of 30 and 42 pixels make a word 47 wide in two rows; in one row the first text's width
    // is taken as it is.
    texts.width = style_.twoRows ? std::max(texts.cx1, texts.cx2) + 5 : texts.cx1;
    return true;
}

// Steps from word to word and returns the width used, with the gap of 4 after the last word
// included: words 47 and 20 wide give 75. Given a list it records rectangles and paints nothing,
// even with a painter; given neither it just measures, as PortionStart needs.
int KwicRowPainter::DrawPortion(QPainter* painter, const engine::KwicPortion& portion, int x, int top, bool selected,
                                std::vector<KwicWordRect>* rects) const {
    const int start = x;
    WordTexts texts;
    for (const engine::KwicProperty& word : portion.Words()) {
        if (!Texts(word, texts)) continue;
        if (rects) {
            // A QRect made from two points includes both, so it is one pixel wider and higher than
            // the measures; it spans the height of the first row.
            rects->push_back({word, QRect(QPoint(x, top), QPoint(x + texts.width, top + texts.cy1))});
        } else if (painter) {
            DrawWord(*painter, word, texts, x, top, selected);
        }
        x += texts.width + 4;
    }
    return x - start;
}

void KwicRowPainter::DrawWord(QPainter& painter, const engine::KwicProperty& word, const WordTexts& texts, int x,
                              int top, bool selected) const {
    const bool highlighted = static_cast<std::uint32_t>(word.Flags()) & kHighlightBit;
    const QColor colour = highlighted ? (selected ? QColor(255, 255, 128) : QColor(255, 0, 0))
                                      : (selected ? QColor(Qt::white) : QColor(Qt::black));
    const int x1 = x + (texts.width - texts.cx1) / 2;
    QColor firstColour = colour;
    if (style_.corpus) {
        // The first rule that matches wins, so their order counts. Its text colour replaces the
        // highlight and selection colours for the first row; the second row keeps them.
        for (const engine::AttributeColorRule& rule : style_.corpus->colorRules) {
            if (!rule.Matches(word)) continue;
            painter.fillRect(QRect(x1, top, texts.cx1, texts.cy1), ColourFromRgb(rule.BackColour()));
            firstColour = ColourFromRgb(rule.TextColour());
            break;
        }
    }
    painter.setPen(firstColour);
    painter.setFont(*texts.firstFont);
    // drawText takes the baseline, hence the ascent added to the top of the row.
    painter.drawText(x1, top + texts.ascent1, texts.first);
    if (style_.showPhrases && word.BoundaryBits() != 0) DrawPhraseMark(painter, word, x1, texts.cx1, top + texts.cy1);
    if (style_.twoRows) {
        painter.setPen(colour);
        painter.setFont(*texts.secondFont);
        painter.drawText(x + (texts.width - texts.cx2) / 2, top + texts.cy1 + 2 + texts.ascent2, texts.second);
    }
}

// Bit 0x01 adds an upright at the left end and bit 0x02 one at the right end, so a word with both
// gets a closed bracket. In one row, a 30 pixel word at 100 that does not end its phrase has its
// line drawn from 99 to 134; the next word stands at 134 and its line starts at 133.
void KwicRowPainter::DrawPhraseMark(QPainter& painter, const engine::KwicProperty& word, int x1, int cx1, int y) const {
    painter.setPen(PhrasePen(word.Third()));
    const int left = x1 - 1;
    const int right = x1 + cx1 + 2;
    if (word.BoundaryBits() & 0x01) painter.drawLine(left, y - 4, left, y);
    if (word.BoundaryBits() & 0x02) {
        painter.drawLine(left, y, right, y);
        painter.drawLine(right, y - 4, right, y);
    } else {
        // On to where the next word's line starts, so that the lines of one phrase join up.
        painter.drawLine(left, y, right + 2, y);
    }
}

void KwicRowPainter::DrawTitleText(QPainter& painter, const QString& text, int x, const QRect& cell,
                                   bool selected) const {
    painter.setPen(selected ? Qt::white : Qt::black);
    painter.setFont(fonts_.title);
    // Centres a line taken as 16 pixels high: in a cell of 40 the text's top lies 12 below the
    // cell's.
    painter.drawText(x, cell.top() + (cell.height() - 16) / 2 + title_.ascent(), text);
}

void KwicRowPainter::DrawCheck(QPainter& painter, bool on, const QRect& cell) const {
    const QRect box(cell.left() + cell.width() / 2 - 6, cell.top() + cell.height() / 2 - 6, 12, 12);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::white);
    // With a pen one pixel wide, drawRect covers one pixel more than the rectangle's size each
    // way; taking one off keeps the outline within the 12 by 12 box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
    if (!on) return;
    QPen mark(QColor(0, 0, 0), 2);
    painter.setPen(mark);
    const QPoint points[] = {box.topLeft() + QPoint(2, 6), box.topLeft() + QPoint(5, 9), box.topLeft() + QPoint(10, 3)};
    painter.drawPolyline(points, 3);
}

// The left context ends at its cell's right edge, the centre is centred and the right context
// starts at the left edge. A portion wider than its cell starts before it and is cut by the clip:
// in a cell at 200 that is 100 wide, a left context of 130 starts at 170 and loses its beginning.
int KwicRowPainter::PortionStart(const engine::KwicItem& item, int column, const QRect& cell) const {
    switch (column) {
        case LeftColumn: return cell.left() + cell.width() - DrawPortion(nullptr, item.left, 0, 0, false);
        case CentreColumn: return cell.left() + (cell.width() - DrawPortion(nullptr, item.centre, 0, 0, false)) / 2;
        default: return cell.left();
    }
}

void KwicRowPainter::PaintCell(QPainter& painter, const engine::KwicItem& item, int column, const QRect& cell,
                               int rowRight, bool selected) const {
    const int x = cell.left();
    const int w = cell.width();
    if (w <= 0) return;
    painter.save();
    const int overhang = column <= CheckColumn ? 2 : 1;
    // The corners are inclusive, hence the -1: a cell at 50, 100 wide, ends at pixel 149, and an
    // overhang of 1 moves the clip's last pixel to 150 unless rowRight comes first.
    painter.setClipRect(QRect(QPoint(x, cell.top()), QPoint(std::min(x + w + overhang, rowRight) - 1, cell.bottom())));
    painter.fillRect(cell, selected ? kSelectedBrush : kRowBrush);
    int separator = x + w - 1;
    switch (column) {
        case IndexColumn: DrawTitleText(painter, QString::asprintf("%6d", item.index + 1), x, cell, selected); break;
        case CheckColumn: DrawCheck(painter, item.check, cell); break;
        case CorpusColumn: DrawTitleText(painter, item.GetTargetName(), x, cell, selected); break;
        case PositionColumn: DrawTitleText(painter, QString::asprintf("%6d", item.position), x, cell, selected); break;
        case RecordColumn:
            DrawTitleText(painter, QString::asprintf("%6d", item.recordNumber), x, cell, selected);
            break;
        case BibColumn:
            if (item.bib != u"0") DrawTitleText(painter, item.bib, x + 5, cell, selected);
            break;
        default: {
            const engine::KwicPortion& portion = column == LeftColumn     ? item.left
                                                 : column == CentreColumn ? item.centre
                                                                          : item.right;
            DrawPortion(&painter, portion, PortionStart(item, column, cell), cell.top(), selected);
            if (column != RightColumn) separator = x + w - 2;
        }
    }
    // Drawn after the content, so that a long text cannot cover the line.
    painter.setPen(kSeparator);
    painter.drawLine(separator, cell.top(), separator, cell.bottom());
    painter.restore();
}

std::vector<KwicWordRect> KwicRowPainter::LayOutWords(const engine::KwicItem& item,
                                                      const std::array<QRect, kKwicColumnCount>& cells) const {
    std::vector<KwicWordRect> rects;
    for (int column : {LeftColumn, CentreColumn, RightColumn}) {
        const QRect& cell = cells[platform::ToIndex(column)];
        if (cell.width() <= 0) continue;
        const engine::KwicPortion& portion = column == LeftColumn     ? item.left
                                             : column == CentreColumn ? item.centre
                                                                      : item.right;
        // Start and top are those that PaintCell uses. Nothing is clipped here, so a word cut off
        // at the cell's edge keeps its full rectangle, which may reach into the neighbouring
        // column.
        DrawPortion(nullptr, portion, PortionStart(item, column, cell), cell.top(), false, &rects);
    }
    return rects;
}

}  // namespace zenko
