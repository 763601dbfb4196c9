#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <vector>

namespace system_test {

// What the tag editor's window shows, read from its pixels: the word boxes of its sentence and the table of
// candidates below them.
constexpr QRgb kLunetBackground = qRgb(245, 245, 220);
constexpr QRgb kLunetChosen = qRgb(255, 255, 230);  // also the table's rows that are not chosen
constexpr QRgb kLunetUnchosen = qRgb(224, 160, 160);
constexpr QRgb kLunetCurrentRow = qRgb(255, 0, 0);

// The word boxes of the editor's sentence, left to right.
std::vector<QRect> WordBoxes(const QImage& image);
// The top left of the candidate table's first cell, below the row `below`; x is negative when there is none.
QPoint FirstCell(const QImage& image, int below);
// The row of the cell is painted as the chosen one.
bool ChosenRow(const QImage& image, QPoint cell);

}  // namespace system_test
