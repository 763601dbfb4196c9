/*
 * Fits the columns, the row height and the rows per page once, in the constructor, and then paints
 * a page by its number, counted from 0. The measures are kept in pixels of the screen; PaintPage
 * scales the painter by scale_, so that titles and cells can be drawn in those units. The view is
 * held by reference and must outlive the object.
 */
#include "zenko/worksheet/KwicPrintout.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>
#include <numeric>

#include "platform/Positions.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

int Sum(const ColumnWidths& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

}  // namespace

KwicPrintout::KwicPrintout(const CZenkoView& view, QSize page, double scale)
    : view_(view), rows_(view.MakePainter()), titleFont_(view.horizontalHeader()->font()) {
    // The page's width in pixels of the screen: 4800 device pixels at a scale of 6.25 give 768.
    const int room = std::max(1, static_cast<int>(page.width() / scale));
    widths_ = AutoAdjustWidths(view.Widths(), room);
    // Halving the room can leave a pixel over; the right context takes it.
    if (const int over = room - Sum(widths_); over > 0 && widths_[RightColumn] > 0) widths_[RightColumn] += over;
    rowWidth_ = std::max(1, Sum(widths_));
    // A row of 1000 in a room of 800 multiplies the scale by 0.8; a narrower row is not enlarged.
    scale_ = scale * std::min(1.0, room / static_cast<double>(rowWidth_));
    rowHeight_ = std::max(1, view.verticalHeader()->defaultSectionSize());
    titleHeight_ = QFontMetrics(titleFont_).height() + 6;
    // Divides by scale_, which must be final here: a row drawn smaller also leaves room for more
    // rows on the page.
    const int height = static_cast<int>(page.height() / scale_) - titleHeight_;
    rowsPerPage_ = std::max(1, height / rowHeight_);
    for (int column = 0; column < kKwicColumnCount; ++column)
        titles_ << view.model()->headerData(column, Qt::Horizontal).toString();
}

int KwicPrintout::PageCount() const {
    const int rows = view_.GetDocument()->ItemCount();
    // Rounds up: 101 rows at 50 a page make 3 pages. An empty list still gives one page, with the
    // titles alone.
    return std::max(1, (rows + rowsPerPage_ - 1) / rowsPerPage_);
}

void KwicPrintout::PaintPage(QPainter& painter, int page) const {
    painter.save();
    painter.scale(scale_, scale_);
    PaintTitles(painter);
    const CZenkoDoc& document = *view_.GetDocument();
    const int first = page * rowsPerPage_;
    // The last page may be short: page 2 of those 101 rows paints row 100 only.
    const int last = std::min(document.ItemCount(), first + rowsPerPage_);
    for (int row = first; row < last; ++row) {
        const int top = titleHeight_ + (row - first) * rowHeight_;
        int x = 0;
        for (int column = 0; column < kKwicColumnCount; ++column) {
            const int width = widths_[platform::ToIndex(column)];
            if (width <= 0) continue;
            rows_.PaintCell(painter, *document.GetItem(row), column, QRect(x, top, width, rowHeight_), rowWidth_,
                            false);
            x += width;
        }
    }
    painter.restore();
}

// The titles as the list's header shows them, over a line.
void KwicPrintout::PaintTitles(QPainter& painter) const {
    painter.setFont(titleFont_);
    painter.setPen(Qt::black);
    int x = 0;
    for (int column = 0; column < kKwicColumnCount; ++column) {
        const int width = widths_[platform::ToIndex(column)];
        if (width <= 0) continue;
        const auto alignment =
            view_.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        const QRect cell(x + 2, 0, width - 4, titleHeight_ - 2);
        painter.drawText(cell, alignment.toInt(), titles_[column]);
        x += width;
    }
    painter.drawLine(0, titleHeight_ - 2, rowWidth_ - 1, titleHeight_ - 2);
}

}  // namespace zenko
