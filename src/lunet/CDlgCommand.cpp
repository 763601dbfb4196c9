/*
 * Lays out the command bar as a view of the frame's actions, which it looks up by command number.
 * The buttons take their text, tool tip and enabled state from their action, and the check box is
 * tied to its action in both directions, so the bar keeps no state of its own. The actions must
 * exist before the bar is built.
 */
#include "lunet/CDlgCommand.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "lunet/Commands.h"

namespace lunet {
namespace {

QToolButton* Button(const QObject& actions, int id, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(FindAction(&actions, id));
    button->setObjectName(QString::number(id));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumWidth(84);
    return button;
}

}  // namespace

CDlgCommand::CDlgCommand(const QObject& actions, QWidget* parent) : QWidget(parent) {
    auto* history = new QGroupBox(QStringLiteral("History"), this);
    history->setObjectName(widgets::IdName(kHistoryBox));
    auto* historyRow = new QHBoxLayout(history);
    historyRow->addWidget(Button(actions, kUndo, history));
    historyRow->addWidget(Button(actions, kRedo, history));

    // Dereferenced at once, so `actions` must already hold this action.
    QAction* detailAction = FindAction(&actions, kViewWordDetail);
    detail_ = new QCheckBox(detailAction->text(), this);
    detail_->setObjectName(QString::number(kViewWordDetail));
    detail_->setToolTip(detailAction->toolTip());
    detail_->setChecked(detailAction->isChecked());
    connect(detail_, &QCheckBox::toggled, detailAction, &QAction::setChecked);
    // The pair of connections does not loop: toggled is emitted just when the state really
    // changes, so the echo of a change ends at the side that began it.
    connect(detailAction, &QAction::toggled, detail_, &QCheckBox::setChecked);

    history->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(history);
    row->addSpacing(12);
    row->addWidget(detail_);
    row->addStretch();
    QToolButton* ok = Button(actions, kOk, this);
    ok->setAutoRaise(false);
    row->addWidget(ok);
    row->addWidget(Button(actions, kCancel, this));
}

}  // namespace lunet
