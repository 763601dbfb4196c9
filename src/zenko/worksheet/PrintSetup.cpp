/*
 * Keeps one printer name and page layout for the whole process and copies them from and to
 * printers.
 */
#include "zenko/worksheet/PrintSetup.h"

#include <QPageLayout>
#include <QPrinter>

#include <optional>

namespace zenko {
namespace {

struct Chosen {
    QString printerName;
    QPageLayout layout;
};

// Values only, so that nothing of the print system outlives the application.
std::optional<Chosen>& Setup() {
    static std::optional<Chosen> setup;
    return setup;
}

}  // namespace

void PrintSetup::ApplyTo(QPrinter& printer) {
    const std::optional<Chosen>& setup = Setup();
    // Until TakeFrom has run, the printer keeps its own defaults.
    if (!setup) return;
    // QPrinter::setPrinterName can change the output format: an empty name selects PDF, a valid
    // one native output. Both conditions keep the caller's format.
    if (printer.outputFormat() == QPrinter::NativeFormat && !setup->printerName.isEmpty()) {
        printer.setPrinterName(setup->printerName);
    }
    printer.setPageLayout(setup->layout);
}

void PrintSetup::TakeFrom(const QPrinter& printer) {
    Setup() = Chosen{printer.printerName(), printer.pageLayout()};
}

}  // namespace zenko
