/*
 * Drives the editor in another process by clicks alone, and goes on only when the pixels show that
 * a click took effect. The conditions passed to `shows` also store what they read, so each click
 * uses coordinates from the image that met the condition.
 */
#include "system/LunetSplit.h"

#include <gtest/gtest.h>

#include "system/ForeignWindow.h"
#include "system/LunetScreen.h"

namespace system_test {

bool SplitAndChooseFirstAnalyses(const ForeignWindow& lunet, const ShowsOnScreen& shows, std::vector<QRect>& boxes) {
    if (!shows([&](const QImage& image) { return (boxes = WordBoxes(image)).size() == 1; })) {
        ADD_FAILURE() << "the editor shows no single word";
        return false;
    }
    lunet.Click(boxes[0].center());
    if (!shows([&](const QImage& image) { return (boxes = WordBoxes(image)).size() == 2; })) {
        ADD_FAILURE() << "the click did not split the word";
        return false;
    }
    for (const std::size_t word : {0U, 1U}) {
        lunet.Click(boxes[word].center());
        QPoint cell;
        // FirstCell gives x = -1 while there is no table, so the wait goes on until a cell is
        // found.
        if (!shows([&](const QImage& image) {
                cell = FirstCell(image, boxes[0].bottom() + 10);
                return cell.x() > 0;
            })) {
            ADD_FAILURE() << "no candidates for word " << word;
            return false;
        }
        lunet.Click(cell + QPoint(-8, 6));  // the row's header button, just left of its first cell
        // The red table row and the word's own box must both show the choice in one image.
        if (!shows([&](const QImage& image) {
                const std::vector<QRect> now = WordBoxes(image);
                return now.size() == 2 && ChosenRow(image, cell) &&
                       image.pixel(now[word].center().x(), now[0].top() + 2) == kLunetChosen;
            })) {
            ADD_FAILURE() << "the first analysis was not chosen for word " << word;
            return false;
        }
    }
    return true;
}

}  // namespace system_test
