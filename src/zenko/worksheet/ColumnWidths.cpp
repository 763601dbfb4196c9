#include "zenko/worksheet/ColumnWidths.h"

#include <numeric>

namespace zenko {

ColumnWidths AutoAdjustWidths(ColumnWidths widths, int clientWidth) {
    int contexts = widths[5] + widths[7];
    if (widths[6] == 0) {
        widths[6] = 10;
        contexts -= 10;
    }
    const int sum = std::accumulate(widths.begin(), widths.end(), 0);
    const int each = (clientWidth + contexts - sum) / 2;
    if (each > 0) widths[5] = widths[7] = each;
    return widths;
}

ColumnWidths AdjustWidthsLeft(ColumnWidths widths) {
    widths[7] += widths[5] + widths[6];
    widths[5] = widths[6] = 0;
    return widths;
}

}  // namespace zenko
