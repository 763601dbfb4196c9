#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPen>
#include <QRect>

#include <array>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "zenko/worksheet/KwicFonts.h"

class QPainter;

namespace zenko {

inline constexpr int kKwicColumnCount = 9;
enum KwicColumn : int {
    IndexColumn,
    CheckColumn,
    CorpusColumn,
    PositionColumn,
    RecordColumn,
    LeftColumn,
    CentreColumn,
    RightColumn,
    BibColumn
};

// What a row's words look like: the display mode and the attributes of the two rows of every word.
struct KwicPaintStyle {
    bool twoRows = true;
    bool showPhrases = false;
    bool shortPos = true;
    int firstRowAttribute = 0;   // "morph"
    int secondRowAttribute = 4;  // "pos"
    // Gives the colour rules; valid for the one paint or hit test it is given to.
    const engine::Corpus* corpus = nullptr;
};

// Where one word of a row was laid out, for telling which word the mouse rests on.
struct KwicWordRect {
    engine::KwicProperty word;
    QRect rect;
};

// Paints the columns of a concordance row, and, without painting, lays out the words of its context columns.
// Cheap to make for each paint: it keeps the fonts' metrics.
class KwicRowPainter {
public:
    KwicRowPainter(const KwicFonts& fonts, const KwicPaintStyle& style);

    // One column into its cell; `rowRight` bounds the few pixels that a column may draw past its cell.
    void PaintCell(QPainter& painter, const engine::KwicItem& item, int column, const QRect& cell, int rowRight,
                   bool selected) const;
    // The words of the left, centre and right columns, in that order, for cells as PaintCell gets them (a cell
    // of width 0 is hidden).
    std::vector<KwicWordRect> LayOutWords(const engine::KwicItem& item,
                                          const std::array<QRect, kKwicColumnCount>& cells) const;
    // Paints (with a painter) or only measures a portion from x; the width used.
    int DrawPortion(QPainter* painter, const engine::KwicPortion& portion, int x, int top, bool selected,
                    std::vector<KwicWordRect>* rects = nullptr) const;

    static const QColor kSelectedBrush, kRowBrush, kSeparator;

private:
    struct WordTexts;
    bool Texts(const engine::KwicProperty& word, WordTexts& texts) const;
    void DrawWord(QPainter& painter, const engine::KwicProperty& word, const WordTexts& texts, int x, int top,
                  bool selected) const;
    void DrawPhraseMark(QPainter& painter, const engine::KwicProperty& word, int x1, int cx1, int y) const;
    void DrawTitleText(QPainter& painter, const QString& text, int x, const QRect& cell, bool selected) const;
    void DrawCheck(QPainter& painter, bool on, const QRect& cell) const;
    int PortionStart(const engine::KwicItem& item, int column, const QRect& cell) const;

    const KwicFonts& fonts_;
    KwicPaintStyle style_;
    QFontMetrics primary_, primaryB_, primaryI_, primaryBI_, secondary_, secondaryB_, title_;
};

// The phrase pen of a match number; a number outside 0 to 8 takes pen 0.
QPen PhrasePen(int matchNumber);
// 0x00BBGGRR as a colour.
QColor ColourFromRgb(std::uint32_t colour);

}  // namespace zenko
