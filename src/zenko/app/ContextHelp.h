#pragma once

class QAction;
class QMenu;

namespace zenko {

// Context help: after Start, the next click on a button or a menu command shows what that command is, instead of
// running it.
namespace ContextHelp {

void Start();
// Gives the action its help text, its tip and its keys, unless it has a text of its own.
void Describe(QAction& action);
// Describes the menu's commands each time it opens, so that the commands that the window in front puts there are
// described too.
void DescribeOnShow(QMenu& menu);

}  // namespace ContextHelp
}  // namespace zenko
