#include "zenko/app/SettingsCommands.h"

#include <QAction>
#include <QStyle>

#include <functional>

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
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/SpreadsheetExport.h"

namespace zenko {
namespace {

struct Command {
    const char* id;
    const char* text;
    QStyle::StandardPixmap icon;
    std::function<void(CMainFrame&, CChildFrame*)> run;
    bool needsWorksheet;
};

constexpr auto kNoIcon = QStyle::SP_CustomBase;

void SendToExcel(CMainFrame& frame, CChildFrame* child) {
    ExcelExportDlg dialog(&frame);
    if (dialog.exec() != QDialog::Accepted) return;
    SpreadsheetExport(&frame).Export(*child->Document(), dialog.Options());
}

}  // namespace

QList<QAction*> SettingsCommands::Create(CMainFrame& frame) {
    const Command table[] = {
        {"32926", "Send to &Excel/CSV", QStyle::SP_FileDialogDetailedView, SendToExcel, true},
        {"32826", "&General Settings...", kNoIcon, [](CMainFrame& f, CChildFrame*) { CGeneralSettingDlg::Edit(&f); },
         false},
        {"25000", "Sea&rch Options...", kNoIcon, [](CMainFrame& f, CChildFrame*) { CDevelopSetting::Edit(&f); }, false},
        {"32823", "&Context Window Options...", kNoIcon,
         [](CMainFrame& f, CChildFrame*) { CContextSettingDlg::Edit(&f); }, false},
        {"32812", "&Font...", kNoIcon, [](CMainFrame& f, CChildFrame*) { CZenkoFontManagerDlg(&f).exec(); }, false},
        {"32817", "&Sort-key Settings...", kNoIcon,
         [](CMainFrame& f, CChildFrame*) { CKwicSortKeySettingDlg(&f).exec(); }, false},
        {"32811", "KWIC Display &Column Setting...", kNoIcon,
         [](CMainFrame& f, CChildFrame* c) { CZenkoViewColSettingDlg(*c->View(), &f).exec(); }, true},
        {"32813", "KWIC Display &Row Setting...", kNoIcon,
         [](CMainFrame& f, CChildFrame* c) { CZenkoViewRowSettingDlg(*c->View(), &f).exec(); }, true},
    };
    QList<QAction*> actions;
    CMainFrame* target = &frame;
    for (const Command& command : table) {
        auto* action = new QAction(QString::fromUtf8(command.text), &frame);
        action->setObjectName(QString::fromLatin1(command.id));
        action->setToolTip(action->text().remove(u'&').remove(QStringLiteral("...")));
        if (command.icon != kNoIcon) action->setIcon(frame.style()->standardIcon(command.icon));
        auto run = command.run;
        const bool needsWorksheet = command.needsWorksheet;
        QObject::connect(action, &QAction::triggered, &frame, [run, target, needsWorksheet] {
            CChildFrame* child = target->ActiveChild();
            if (needsWorksheet && !child) return;
            run(*target, child);
        });
        actions << action;
    }
    return actions;
}

QList<QString> SettingsCommands::WorksheetIds() {
    return {QStringLiteral("32926"), QStringLiteral("32811"), QStringLiteral("32813")};
}

}  // namespace zenko
