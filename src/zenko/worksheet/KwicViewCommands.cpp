/*
 * Builds the actions of the list view from three tables and carries them out. Each command is a
 * function that gets the view, bound to it by On, so that menus and keys end in the same code. The
 * functions read the selection from the view, then change the document, the settings or the view's
 * own state, or emit a signal of the view for work that is done elsewhere. CreateActions joins the
 * tables and gives the checkable actions their first state. Every way of printing ends in Print,
 * which has KwicPrintout paint the pages.
 */
#include "zenko/worksheet/KwicViewCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>

#include <algorithm>
#include <functional>

#include "engine/link/EngineEncoding.h"
#include "kwicoption/AppSettings.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Prompt.h"
#include "widgets/CWordTip.h"
#include "widgets/Command.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/KwicClipboardText.h"
#include "zenko/worksheet/KwicHover.h"
#include "zenko/worksheet/KwicPrintout.h"
#include "zenko/worksheet/PrintSetup.h"

namespace zenko {
namespace {

using platform::ui::Prompt;

using K = QKeySequence;
using S = QStyle;

// Shared by the commands that cannot run on an empty selection.
void NeedSelection() {
    Prompt::Warning(QStringLiteral("Select an item first."));
}

QIcon Icon(const QWidget& view, QStyle::StandardPixmap pixmap) {
    return view.style()->standardIcon(pixmap);
}

// A command that runs on the view.
std::function<void()> On(CZenkoView& view, void (*run)(CZenkoView&)) {
    // Captures a bare pointer, so the function must not be called after the view is gone. run is a
    // plain function pointer, which is why the lambdas in the tables capture nothing and get the
    // view as their argument.
    return [target = &view, run] { run(*target); };
}

}  // namespace

// Moving the pivot and the highlight.
QList<QAction*> KwicViewCommands::ListActions(CZenkoView& view) {
    // Pivot and highlight count in opposite directions: the left arrow gives 1 to ShiftPivot but
    // -1 to MoveHighlight.
    const widgets::Command table[] = {
        {ids::kShiftPivotLeft,
         "Shift Pivot &Left",
         nullptr,
         {K(Qt::CTRL | Qt::Key_Left)},
         Icon(view, S::SP_ArrowLeft),
         On(view, [](CZenkoView& v) { ShiftPivot(v, 1); })},
        {ids::kShiftPivotRight,
         "Shift Pivot &Right",
         nullptr,
         {K(Qt::CTRL | Qt::Key_Right)},
         Icon(view, S::SP_ArrowRight),
         On(view, [](CZenkoView& v) { ShiftPivot(v, -1); })},
        {ids::kHighlightPrevious,
         "Highlight &Previous Word",
         nullptr,
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)},
         Icon(view, S::SP_MediaSeekBackward),
         On(view, [](CZenkoView& v) { MoveHighlight(v, -1); })},
        {ids::kHighlightNext,
         "Highlight &Next Word",
         nullptr,
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
         Icon(view, S::SP_MediaSeekForward),
         On(view, [](CZenkoView& v) { MoveHighlight(v, 1); })},
    };
    return widgets::MakeActions(table, &view);
}

// Which rows the list holds and marks, and how wide and full they are drawn.
QList<QAction*> KwicViewCommands::RowSetActions(CZenkoView& view) {
    // The closing true stands on the three commands whose check mark CreateActions sets.
    // kPopupAttributes has no function here, because CreateActions connects its toggled signal
    // instead.
    const widgets::Command table[] = {
        {ids::kDeleteAll,
         "&Delete All",
         nullptr,
         {},
         Icon(view, S::SP_TrashIcon),
         On(view, [](CZenkoView& v) { v.DeleteAll(); })},
        {ids::kSelectAll,
         "&Select All",
         nullptr,
         {K(Qt::CTRL | Qt::Key_L)},
         {},
         On(view, [](CZenkoView& v) { v.selectAll(); })},
        {ids::kSelectChecked, "Select C&hecked", nullptr, {}, {}, On(view, SelectChecked)},
        {ids::kCheckSelected, "Check S&elected", nullptr, {}, {}, On(view, CheckSelected)},
        {ids::kCheckAll,
         "Check &All",
         nullptr,
         {},
         Icon(view, S::SP_DialogApplyButton),
         On(view, [](CZenkoView& v) { v.GetDocument()->CheckAll(true); })},
        {ids::kUncheckAll,
         "&Uncheck All",
         nullptr,
         {},
         Icon(view, S::SP_DialogResetButton),
         On(view, [](CZenkoView& v) { v.GetDocument()->CheckAll(false); })},
        {ids::kAutoRowWidth,
         "Auto Ad&just Row Width",
         nullptr,
         {},
         Icon(view, S::SP_TitleBarMaxButton),
         On(view, [](CZenkoView& v) { AdjustWidths(v, false); })},
        {ids::kLeftRowWidth,
         "Adjust Row Width to the &Left",
         nullptr,
         {},
         Icon(view, S::SP_TitleBarShadeButton),
         On(view, [](CZenkoView& v) { AdjustWidths(v, true); })},
        {ids::kViewAttributes,
         "&View Attributes",
         nullptr,
         {},
         Icon(view, S::SP_FileDialogDetailedView),
         On(view, ViewAttributes),
         true},
        {ids::kShowPhrases, "Show P&hrases", nullptr, {}, {}, On(view, TogglePhrases), true},
        {ids::kPopupAttributes, "&Popup Attributes", nullptr, {}, Icon(view, S::SP_MessageBoxInformation), {}, true},
    };
    return widgets::MakeActions(table, &view);
}

// The clipboard, the editors and viewers that a row opens, and printing.
QList<QAction*> KwicViewCommands::RowActions(CZenkoView& view) {
    const widgets::Command table[] = {
        {ids::kCopy,
         "&Copy",
         nullptr,
         {K::Copy, K(Qt::CTRL | Qt::Key_Insert)},
         Icon(view, S::SP_FileDialogNewFolder),
         On(view, Copy)},
        {ids::kPaste,
         "&Paste",
         nullptr,
         {K::Paste, K(Qt::SHIFT | Qt::Key_Insert)},
         Icon(view, S::SP_DialogOpenButton),
         On(view, Paste)},
        // Cut and Clear take their keys so that nothing else acts on them, and change nothing.
        {ids::kCut, "Cu&t", nullptr, {K::Cut, K(Qt::SHIFT | Qt::Key_Delete)}, {}, [] {}},
        {ids::kClear, "C&lear", nullptr, {K(Qt::CTRL | Qt::Key_Delete)}, {}, [] {}},
        {ids::kLunet, "&Lunet", nullptr, {}, Icon(view, S::SP_FileDialogContentsView), On(view, Lunet)},
        {ids::kBorvo,
         "&Borvo",
         nullptr,
         {},
         Icon(view, S::SP_DirLinkIcon),
         On(view, [](CZenkoView& v) { OneSelected(v, true); })},
        {ids::kShowBibInfo,
         "Show &Bib Info",
         nullptr,
         {},
         Icon(view, S::SP_FileDialogInfoView),
         On(view, [](CZenkoView& v) { OneSelected(v, false); })},
        {ids::kShowStructure, "Show &Morphological Structure", nullptr, {}, {}, On(view, MorphologicalStructure)},
        {ids::kPrint,
         "&Print...",
         nullptr,
         {K::Print},
         Icon(view, S::SP_DriveFDIcon),
         On(view, [](CZenkoView& v) { PrintWithDialog(v, false); })},
        {ids::kPrintDirect,
         "Print &Direct",
         nullptr,
         {},
         {},
         On(view,
            [](CZenkoView& v) {
                QPrinter printer;
                // No dialog follows, so the job runs with just what PrintSetup applies to the new
                // printer.
                PrintSetup::ApplyTo(printer);
                Print(v, printer);
            })},
        {ids::kPrintPreview,
         "Print Pre&view",
         nullptr,
         {},
         Icon(view, S::SP_FileDialogContentsView),
         On(view, [](CZenkoView& v) { PrintWithDialog(v, true); })},
    };
    return widgets::MakeActions(table, &view);
}

QList<QAction*> KwicViewCommands::CreateActions(CZenkoView& view) {
    CZenkoView* target = &view;
    QList<QAction*> actions = ListActions(view) + RowSetActions(view) + RowActions(view);
    // The keys work only while the view or a child of it has the focus, which leaves common ones
    // such as Copy and Paste to other widgets elsewhere in the window.
    for (QAction* action : actions) action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    const auto find = [&](int id) { return widgets::FindAction(actions, id); };
    // The results of find are used without a check, so these three ids must stay in the tables.
    QAction* popup = find(ids::kPopupAttributes);
    // Set before the signal is connected; otherwise taking over the stored setting would itself
    // run TogglePopup.
    popup->setChecked(kwicoption::GetAppSettings().Get(kwicoption::setting::ShowWordTip));
    QObject::connect(popup, &QAction::toggled, &view, [target](bool on) { TogglePopup(*target, on); });
    find(ids::kViewAttributes)->setChecked(view.IsTwoRows());
    find(ids::kShowPhrases)->setChecked(view.style_.showPhrases);
    return actions;
}

void KwicViewCommands::ShiftPivot(CZenkoView& view, int n) {
    view.GetDocument()->ShiftPivot(n);
    // The offset counts from the pivot, so it moves along with it to stay on the same word: after
    // a shift by 1, a highlight at 0 is at 1.
    view.highlightOffset_ += n;
    view.viewport()->update();
    emit view.pivotShifted(n);
}

void KwicViewCommands::MoveHighlight(CZenkoView& view, int step) {
    CZenkoDoc* document = view.GetDocument();
    // The document finds the word by its offset, so the old mark has to go before the offset
    // changes; afterwards the old word could no longer be named and would stay marked.
    document->SetWordHighlight(view.highlightOffset_, false);
    view.highlightOffset_ += step;
    document->SetWordHighlight(view.highlightOffset_, true);
    view.viewport()->update();
}

void KwicViewCommands::SelectChecked(CZenkoView& view) {
    QItemSelection selection;
    CZenkoDoc* document = view.GetDocument();
    for (int row = 0; row < document->ItemCount(); ++row) {
        if (document->GetItem(row)->check) {
            selection.select(view.model()->index(row, 0), view.model()->index(row, kKwicColumnCount - 1));
        }
    }
    // Adds the checked rows to what is already selected. Passing the collected ranges in one call
    // also spares the view a selection change for each row.
    view.selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void KwicViewCommands::CheckSelected(CZenkoView& view) {
    view.GetDocument()->CheckRows(view.SelectedRows());
}

void KwicViewCommands::AdjustWidths(CZenkoView& view, bool left) {
    const ColumnWidths widths =
        left ? AdjustWidthsLeft(view.Widths()) : AutoAdjustWidths(view.Widths(), view.viewport()->width());
    // SetupColumns is given no widths, so the new ones are stored in the settings before it runs.
    // Only the automatic variant depends on the window, through the viewport's present width.
    kwicoption::GetAppSettings().Set(kwicoption::setting::ColWidths, widths);
    view.SetupColumns();
    view.Refresh();
}

// Switches between one and two rows. One row needs no preparation; for two rows it may first offer
// to fetch the attributes.
void KwicViewCommands::ViewAttributes(CZenkoView& view) {
    if (view.IsTwoRows()) {
        view.SetDisplayMode(false);
        return;
    }
    // The question appears only if the document has no attributes and there are corpora to take
    // them from, and that second test also guards the dereference below. KwicRowPainter leaves out
    // a word without a second-row value in two rows, so a list without attributes can look empty
    // there. Answering No still switches.
    if (view.GetDocument()->HasNoAttributes() && view.corpora_ &&
        Prompt::Message(QMessageBox::Question, QStringLiteral("Current data has no attributes.  Retrieve them now?"),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        view.GetDocument()->RetrieveAttributes(*view.corpora_);
    }
    view.SetDisplayMode(true);
}

void KwicViewCommands::TogglePhrases(CZenkoView& view) {
    view.style_.showPhrases = !view.style_.showPhrases;
    // style_ holds the state and the action follows it, so the check mark is right whether or not
    // the call came from the action.
    view.Action(ids::kShowPhrases)->setChecked(view.style_.showPhrases);
    view.viewport()->update();
}

void KwicViewCommands::TogglePopup(CZenkoView& view, bool on) {
    kwicoption::GetAppSettings().Set(kwicoption::setting::ShowWordTip, on);
    // Takes away a tip that is already open, which the setting alone would leave standing.
    if (!on) view.hover_->HideTip();
}

void KwicViewCommands::Copy(CZenkoView& view) {
    std::vector<const engine::KwicItem*> items;
    for (int row : view.SelectedRows()) items.push_back(view.GetDocument()->GetItem(row));
    // An empty selection leaves the clipboard's content as it was.
    if (!items.empty()) platform::ui::CopyText(ItemsToClipboardText(items));
}

void KwicViewCommands::Paste(CZenkoView& view) {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) return;
    const std::vector<int> selected = view.SelectedRows();
    // New items go in before the first of the selected rows; -1 means that nothing is selected and
    // they are appended.
    int row = selected.empty() ? -1 : selected.front();
    CZenkoDoc* document = view.GetDocument();
    ReadClipboardItems(text, [&](std::unique_ptr<engine::KwicItem> item) {
        if (row < 0) {
            document->AppendItem(std::move(item));
        } else {
            // Stepping on after each item keeps their order: pasted at row 5, three items land at
            // 5, 6 and 7. Without the step each would push the one before it down and the order
            // would be reversed.
            document->InsertItem(row++, std::move(item));
        }
    });
    view.viewport()->update();
}

void KwicViewCommands::Lunet(CZenkoView& view) {
    std::vector<const engine::KwicItem*> items;
    for (int row : view.SelectedRows()) items.push_back(view.GetDocument()->GetItem(row));
    if (items.empty()) return NeedSelection();
    // The signal carries bare pointers to the document's items, so a receiver must not keep them
    // beyond the items' life.
    emit view.lunetWanted(items);
}

// Serves two commands that need exactly one row, with a warning of its own for none and for
// several; borvo chooses which signal takes the item.
void KwicViewCommands::OneSelected(CZenkoView& view, bool borvo) {
    const std::vector<int> rows = view.SelectedRows();
    if (rows.empty()) return NeedSelection();
    if (rows.size() > 1) return Prompt::Warning(QStringLiteral("Multiple selection not allowed."));
    const engine::KwicItem& item = *view.GetDocument()->GetItem(rows.front());
    if (borvo) {
        emit view.borvoWanted(item);
    } else {
        emit view.bibInfoWanted(item);
    }
}

void KwicViewCommands::MorphologicalStructure(CZenkoView& view) {
    const QString& target = view.hover_->HoveredTarget();
    // Both the target under the mouse and the byte position kept for the menu are needed; if
    // either is missing the command ends without a message.
    if (target.isEmpty() || view.menuBytePosition_ < 0) return;
    // The writer appends the encoded target to this same string, so the order of the statements is
    // the order in the line. For byte position 120 the line ends in " 120 )" and a line break.
    std::string line = "Y (";
    engine::StreamWriter writer(line, engine::EngineEncoding());
    writer.WriteString(target);
    line += ' ' + std::to_string(view.menuBytePosition_) + " )\n";
    emit view.engineLineWanted(line);
}

void KwicViewCommands::PrintWithDialog(CZenkoView& view, bool preview) {
    QPrinter printer;
    PrintSetup::ApplyTo(printer);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, &view);
        // The preview emits this each time it needs its pages generated, so Print may run several
        // times for one dialog and must start afresh each time. Capturing the view by reference is
        // enough, since exec returns before the dialog goes out of scope.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &view,
                         [&view](QPrinter* target) { Print(view, *target); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, &view);
    // The dialog writes the user's choices into printer, so Print sees them without further steps.
    if (dialog.exec() == QDialog::Accepted) Print(view, printer);
}

void KwicViewCommands::Print(CZenkoView& view, QPrinter& printer) {
    QPainter painter;
    // begin fails if the printer cannot be opened for output; nothing is printed then.
    if (!painter.begin(&printer)) return;
    // Only the size is passed on, because PaintPage draws from the printable area's corner. With a
    // printer of 600 dpi and a screen of 96, the scale below is 6.25, and a row 20 pixels high
    // comes out 125 device pixels high.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The print has the size that the list has on the screen, where the page is wide enough for it.
    const KwicPrintout printout(view, page.size(), printer.resolution() / static_cast<double>(view.logicalDpiX()));
    for (int number = 0; number < printout.PageCount(); ++number) {
        // begin has already opened the first page, so a new one is started only before the later
        // ones; starting one after each page would leave a blank sheet at the end.
        if (number > 0) printer.newPage();
        printout.PaintPage(painter, number);
    }
    painter.end();
}

}  // namespace zenko
