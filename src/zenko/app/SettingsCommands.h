#pragma once

#include <QList>

class QAction;

namespace zenko {

class CMainFrame;

// The commands that open the settings dialogs and Send to Excel/CSV, one table of actions on the main frame. Those
// of a worksheet act on the active one, and are off while there is none.
class SettingsCommands {
public:
    static QList<QAction*> Create(CMainFrame& frame);
    // The ids of the commands that need a worksheet.
    static QList<QString> WorksheetIds();
};

}  // namespace zenko
