#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace lunet {

// Where each word of the sentence lies, in pixels at zoom 1: the painter and the mouse scale by the zoom.
struct WordPlace {
    QRect box;                 // the word box
    std::vector<QRect> chars;  // its characters, left to right
    QRect joinButton;
    QRect detail;  // the detail box, shown in detail mode only

    // The box with its join button and, in detail mode, its detail box.
    QRect Whole(bool detailMode) const;
    // The index of the first character of the word that a split at this point would start, or -1 when the point
    // lies in no split gap.
    int SplitGapAt(QPoint point) const;
};

struct SentenceLayout {
    static constexpr int kLeft = 10;
    static constexpr int kTop = 20;
    static constexpr int kJoinSize = 16;
    static constexpr int kDetailDrop = 30;
    static constexpr int kDetailAdvance = 100;
    static constexpr int kDetailNarrow = 90;
    static constexpr int kGapReach = 3;

    // `charSizes` holds each word's character sizes; the detail box has `detailSize`.
    static std::vector<WordPlace> Place(const std::vector<std::vector<QSize>>& charSizes, QSize detailSize,
                                        bool detailMode);
    // The extent of all the places, with a margin.
    static QSize Extent(const std::vector<WordPlace>& places, bool detailMode);
};

}  // namespace lunet
