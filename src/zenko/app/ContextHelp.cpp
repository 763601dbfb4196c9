/*
 * Builds help texts from an action's tip and shortcuts, for Qt's What's This mode to show.
 */
#include "zenko/app/ContextHelp.h"

#include <QAction>
#include <QMenu>
#include <QWhatsThis>

namespace zenko::ContextHelp {

void Start() {
    QWhatsThis::enterWhatsThisMode();
}

void Describe(QAction& action) {
    // A text once set is kept, so a menu's later openings do not rebuild it.
    if (action.isSeparator() || !action.whatsThis().isEmpty()) return;
    // The result is rich text, so special characters in the tip must be escaped.
    QString text = action.toolTip().toHtmlEscaped();
    if (text.isEmpty()) return;
    text = QStringLiteral("<b>%1</b>").arg(text);
    const QString keys = QKeySequence::listToString(action.shortcuts(), QKeySequence::NativeText);
    if (!keys.isEmpty()) text += QStringLiteral("<br>Keys: %1").arg(keys.toHtmlEscaped());
    action.setWhatsThis(text);
}

void DescribeOnShow(QMenu& menu) {
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        for (QAction* action : menu.actions()) Describe(*action);
    });
}

}  // namespace zenko::ContextHelp
