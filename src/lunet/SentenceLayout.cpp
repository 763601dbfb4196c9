/*
 * Lays the words of a sentence in one row, from the pixel sizes of their characters. Place fits a
 * box to each word, hangs the join button and the detail box on it and moves right by the width
 * they take; Extent then unites the places into the size of the drawing. Both must be given the
 * same detail mode, since the detail box takes up room only in that mode.
 */
#include "lunet/SentenceLayout.h"

#include <algorithm>

#include "platform/Positions.h"

namespace lunet {
namespace {

constexpr int kPad = 4;       // above and below the characters
constexpr int kMargin = 2;    // left and right of them
constexpr int kMinimum = 20;  // the smallest word box, either way

WordPlace FitToChars(const std::vector<QSize>& sizes, QPoint at) {
    WordPlace place;
    int x = kMargin;
    int tallest = 0;
    for (const QSize& size : sizes) {
        place.chars.emplace_back(at.x() + x, at.y() + kPad, size.width(), size.height());
        x += size.width() + 1;
        tallest = std::max(tallest, size.height());
    }
    // Two characters of 10 by 16 start at 2 and 13 and leave x at 24, so the box is 26 by 24; a
    // word without characters gets 20 by 20.
    place.box = QRect(at, QSize(std::max(x + kMargin, kMinimum), std::max(tallest + 2 * kPad, kMinimum)));
    return place;
}

}  // namespace

QRect WordPlace::Whole(bool detailMode) const {
    QRect whole = box.united(joinButton);
    return detailMode ? whole.united(detail) : whole;
}

int WordPlace::SplitGapAt(QPoint point) const {
    if (!box.contains(point)) return -1;
    // The gap is numbered by the character after it.
    const int before =
        platform::IntPosition(chars, std::ranges::adjacent_find(chars, [&](const QRect& left, const QRect& right) {
                                  // QRect::right() is the last pixel inside, hence the 1: between
                                  // characters that cover 2 to 11 and 13 to 22, the points 9 to 15
                                  // count.
                                  const int from = left.right() + 1 - SentenceLayout::kGapReach;
                                  const int to = right.left() + SentenceLayout::kGapReach;
                                  return point.x() >= from && point.x() < to;
                              }));
    return before < 0 ? -1 : before + 1;
}

std::vector<WordPlace> SentenceLayout::Place(const std::vector<std::vector<QSize>>& charSizes, QSize detailSize,
                                             bool detailMode) {
    std::vector<WordPlace> places;
    int x = kLeft;
    for (const std::vector<QSize>& sizes : charSizes) {
        WordPlace place = FitToChars(sizes, {x, kTop});
        const QRect& box = place.box;
        place.joinButton = QRect(box.right() + 1 + 2, box.bottom() + 1 - 8 - kJoinSize, kJoinSize, kJoinSize);
        place.detail = QRect(QPoint(box.left(), box.top() + kDetailDrop), detailSize);
        const int width = place.Whole(detailMode).width();
        // In detail mode a width of 80 moves x on by 100, and one of 95 by 98.
        x += detailMode && width < kDetailNarrow ? kDetailAdvance : width + 3;
        places.push_back(std::move(place));
    }
    return places;
}

QSize SentenceLayout::Extent(const std::vector<WordPlace>& places, bool detailMode) {
    // This one pixel makes the extent of no places 11 by 21.
    QRect all(0, 0, 1, 1);
    for (const WordPlace& place : places) all = all.united(place.Whole(detailMode));
    return {all.right() + 1 + kLeft, all.bottom() + 1 + kTop};
}

}  // namespace lunet
