#include "system/LunetScreen.h"

#include <algorithm>

namespace system_test {
namespace {

bool IsBox(QRgb pixel) {
    return pixel == kLunetChosen || pixel == kLunetUnchosen;
}

}  // namespace

// The topmost pixels of the
// boxes' colours are the first row inside a box that is not current; two rows lower, above the characters, every
// box shows its colour from border to border (the current one within its thicker border).
std::vector<QRect> WordBoxes(const QImage& image) {
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        for (int x = 0; x < image.width() && top < 0; ++x)
            if (IsBox(image.pixel(x, y))) top = y;
    std::vector<QRect> boxes;
    if (top < 0 || top + 2 >= image.height()) return boxes;
    const int row = top + 2;
    for (int x = 0; x < image.width(); ++x) {
        if (!IsBox(image.pixel(x, row))) continue;
        const int left = x;
        while (x < image.width() && IsBox(image.pixel(x, row))) ++x;
        if (x - left < 5) continue;
        int bottom = row;
        while (bottom + 1 < image.height() && image.pixel(left, bottom + 1) != kLunetBackground) ++bottom;
        boxes.emplace_back(QPoint(left, top), QPoint(x - 1, bottom));
    }
    return boxes;
}

// The top left of the candidate table's first cell, which lies below the sentence: the first pixels there in the
// colours of the table's rows.
QPoint FirstCell(const QImage& image, int below) {
    for (int y = below; y < image.height(); ++y) {
        for (int x = 0; x + 20 < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if ((pixel == kLunetChosen || pixel == kLunetCurrentRow) && image.pixel(x + 20, y) == pixel) return {x, y};
        }
    }
    return {-1, -1};
}

// The row of the cell is painted as the chosen one (past its first cell, which may show the focus).
bool ChosenRow(const QImage& image, QPoint cell) {
    int red = 0;
    for (int x = cell.x(); x < std::min(image.width(), cell.x() + 200); ++x)
        red += image.pixel(x, cell.y() + 1) == kLunetCurrentRow;
    return red > 100;
}

}  // namespace system_test
