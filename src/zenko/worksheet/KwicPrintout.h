#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

#include "zenko/worksheet/ColumnWidths.h"
#include "zenko/worksheet/KwicRowPainter.h"

class QPainter;

namespace zenko {

class CZenkoView;

// The list's rows laid out on pages, each page headed by the column titles. The columns are fitted to the page's
// width as Auto Adjust Row Width fits them to the window: the left and right contexts share what the other columns
// leave. Only when those others are wider than the page is the whole row drawn smaller.
class KwicPrintout {
public:
    // `page` is the printable area in the device's pixels; `scale` is the device's pixels per pixel of the screen.
    KwicPrintout(const CZenkoView& view, QSize page, double scale);

    // The widths of the printed columns, in pixels of the screen.
    const ColumnWidths& Widths() const { return widths_; }
    int PageCount() const;
    // The painter draws in the device's pixels, from the printable area's top-left corner.
    void PaintPage(QPainter& painter, int page) const;

private:
    void PaintTitles(QPainter& painter) const;

    const CZenkoView& view_;
    KwicRowPainter rows_;
    ColumnWidths widths_{};
    QStringList titles_;
    QFont titleFont_;
    double scale_ = 1.0;
    int rowWidth_ = 0;
    int rowHeight_ = 1;
    int titleHeight_ = 0;
    int rowsPerPage_ = 1;
};

}  // namespace zenko
