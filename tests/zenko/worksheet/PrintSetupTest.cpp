/*
 * Checks that page settings taken from one printer reach printers made later, through state
 * PrintSetup holds between static calls.
 */
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include "zenko/worksheet/PrintSetup.h"

namespace zenko {
namespace {

TEST(PrintSetupTest, TheChosenPageCarriesOverToEveryLaterPrint) {
    // This part must run before any TakeFrom in the process, because a stored choice would replace
    // the Portrait default.
    QPrinter untouched;
    untouched.setOutputFormat(QPrinter::PdfFormat);
    PrintSetup::ApplyTo(untouched);
    EXPECT_EQ(untouched.pageLayout().orientation(), QPageLayout::Portrait) << "nothing chosen yet";

    QPrinter chosen;
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setPageOrientation(QPageLayout::Landscape);
    chosen.setPageSize(QPageSize(QPageSize::A5));
    PrintSetup::TakeFrom(chosen);
    // Two rounds show that applying the choice does not use it up.
    for (int later = 0; later < 2; ++later) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        PrintSetup::ApplyTo(printer);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    }
}

}  // namespace
}  // namespace zenko
