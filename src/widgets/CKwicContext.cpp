/*
 * A text widget whose two actions serve the keyboard and the context menu alike: the constructor
 * makes them once as children of the widget, and each request for a menu puts the same two into a
 * fresh one.
 */
#include "widgets/CKwicContext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "widgets/Ids.h"

namespace widgets {

CKwicContext::CKwicContext(QWidget* parent) : QTextEdit(parent) {
    setObjectName(IdName(ids::kContextText));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    copy_ = new QAction(QStringLiteral("Copy"), this);
    copy_->setObjectName(IdName(ids::kContextCopy));
    copy_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    // Limits the keys to the time when this widget itself has the focus.
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &QTextEdit::copy);
    copyAll_ = new QAction(QStringLiteral("Copy All"), this);
    copyAll_->setObjectName(IdName(ids::kContextCopyAll));
    connect(copyAll_, &QAction::triggered, this, &CKwicContext::CopyAll);
    // The shortcuts work only because the actions belong to the widget; the menu exists just while
    // it is open.
    addAction(copy_);
    addAction(copyAll_);
}

void CKwicContext::CopyAll() {
    // copy() takes the selection, so a selection the user had made is lost.
    selectAll();
    copy();
    moveCursor(QTextCursor::End);
}

void CKwicContext::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(copy_);
    menu.addAction(copyAll_);
    menu.exec(event->globalPos());
}

}  // namespace widgets
