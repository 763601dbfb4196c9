/*
 * Checks that the candidate grid makes a column wider than its stored width where the title needs
 * it.
 */
#include <QFontMetrics>
#include <QHeaderView>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "lunet/CLunetGrid.h"

namespace lunet {
namespace {

TEST(CLunetGrid, TheStoredWidthsCutNoColumnTitle) {
    // Put in place before the grid is built, so that the grid finds these widths when it lays out
    // its columns.
    const kwicoption::ScopedSetting widths(kwicoption::setting::CandidatesColWidths, {70, 70, 70, 70, 70, 70, 70});
    engine::Corpus corpus;
    CLunetGrid grid(corpus);
    const QFontMetrics metrics(grid.horizontalHeader()->font());
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QString title = grid.horizontalHeaderItem(column)->text();
        // Strictly greater: a title that exactly fills its column fails too.
        EXPECT_GT(grid.columnWidth(column), metrics.horizontalAdvance(title)) << title.toStdString();
    }
}

}  // namespace
}  // namespace lunet
