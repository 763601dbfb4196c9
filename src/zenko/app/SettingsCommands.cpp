#include "zenko/app/SettingsCommands.h"

#include <QAction>
#include <QStyle>

#include <functional>

#include "widgets/Command.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/dialogs/CContextSettingDlg.h"
#include "zenko/dialogs/CDevelopSetting.h"
#include "zenko/dialogs/CGeneralSettingDlg.h"
#include "zenko/dialogs/CKwicSortKeySettingDlg.h"
#include "zenko/dialogs/CZenkoFontManagerDlg.h"
#include "zenko/dialogs/CZenkoViewColSettingDlg.h"
#include "zenko/dialogs/CZenkoViewRowSettingDlg.h"
#include "zenko/dialogs/ExcelExportDlg.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/SpreadsheetExport.h"

namespace zenko {
namespace {

void SendToExcel(CMainFrame& frame, CChildFrame& child) {
    ExcelExportDlg dialog(&frame);
    if (dialog.exec() != QDialog::Accepted) return;
    SpreadsheetExport(&frame).Export(*child.Document(), dialog.Options());
}

}  // namespace

QList<QAction*> SettingsCommands::Create(CMainFrame& frame) {
    CMainFrame* f = &frame;
    // A worksheet's command does nothing while no worksheet is open.
    const auto onWorksheet = [f](void (*run)(CMainFrame&, CChildFrame&)) {
        return [f, run] {
            if (CChildFrame* child = f->ActiveChild()) run(*f, *child);
        };
    };
    const widgets::Command table[] = {
        {ids::kSendToCsv,
         "Send to &Excel/CSV",
         nullptr,
         {},
         frame.style()->standardIcon(QStyle::SP_FileDialogDetailedView),
         onWorksheet(SendToExcel)},
        {ids::kGeneralSettings, "&General Settings...", nullptr, {}, {}, [f] { CGeneralSettingDlg::Edit(f); }},
        {ids::kSearchOptions, "Sea&rch Options...", nullptr, {}, {}, [f] { CDevelopSetting::Edit(f); }},
        {ids::kContextWindowOptions,
         "&Context Window Options...",
         nullptr,
         {},
         {},
         [f] { CContextSettingDlg::Edit(f); }},
        {ids::kFont, "&Font...", nullptr, {}, {}, [f] { CZenkoFontManagerDlg(f).exec(); }},
        {ids::kSortKeySettings, "&Sort-key Settings...", nullptr, {}, {}, [f] { CKwicSortKeySettingDlg(f).exec(); }},
        {ids::kColumnSetting,
         "KWIC Display &Column Setting...",
         nullptr,
         {},
         {},
         onWorksheet([](CMainFrame& m, CChildFrame& c) { CZenkoViewColSettingDlg(*c.View(), &m).exec(); })},
        {ids::kRowSetting,
         "KWIC Display &Row Setting...",
         nullptr,
         {},
         {},
         onWorksheet([](CMainFrame& m, CChildFrame& c) { CZenkoViewRowSettingDlg(*c.View(), &m).exec(); })},
    };
    return widgets::MakeActions(table, &frame);
}

QList<QString> SettingsCommands::WorksheetIds() {
    return {widgets::IdName(ids::kSendToCsv), widgets::IdName(ids::kColumnSetting), widgets::IdName(ids::kRowSetting)};
}

}  // namespace zenko
