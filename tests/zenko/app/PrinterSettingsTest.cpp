/*
 * Chooses landscape in the printer settings dialog, opened from the main window's action, and
 * checks that a printer made afterwards gets it from PrintSetup.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "widgets/Ids.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/PrintSetup.h"

namespace zenko {
namespace {

TEST(PrinterSettingsTest, ThePageChosenInPrinterSettingsIsTheNextPrintsPage) {
    CMainFrame main;
    QAction* settings = main.Action(zenko::ids::kPrinterSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->text(), "Printer Se&ttings...");
    EXPECT_TRUE(main.menuBar()->actions().first()->menu()->actions().contains(settings)) << "in the File menu";

    bool chose = false;
    // This has to be set up before the trigger, which does not return while the modal dialog is
    // open; the timer fires in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))) {
            landscape->click();
            chose = true;
        }
        dialog->accept();
    });
    settings->trigger();
    ASSERT_TRUE(chose);
    // A fresh printer has had no contact with the dialog, so landscape can reach it only through
    // ApplyTo.
    QPrinter next;
    next.setOutputFormat(QPrinter::PdfFormat);
    PrintSetup::ApplyTo(next);
    EXPECT_EQ(next.pageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace
}  // namespace zenko
