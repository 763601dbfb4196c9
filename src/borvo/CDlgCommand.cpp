/*
 * Lays out the command bar as groups of buttons around the frame's existing actions, plus a list
 * for the tree's display mode. The buttons hold no logic: pressing one triggers its action, and
 * the frame reacts to that. The mode list has no action and reports through modeChanged instead.
 * The actions must be made before this widget, because the constructor looks them up.
 */
#include "borvo/CDlgCommand.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "borvo/Commands.h"
#include "widgets/Ids.h"

namespace borvo {
namespace {

// As the default action, it supplies the button's text, icon, tool tip and enabled state, so
// disabling Undo also greys its button. The button gets its parent when a layout takes it.
QToolButton* Button(const QObject& actions, int id) {
    auto* button = new QToolButton;
    button->setDefaultAction(FindAction(&actions, id));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(false);
    return button;
}

QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> widgets) {
    auto* group = new QGroupBox(title);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(3);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    return group;
}

}  // namespace

CDlgCommand::CDlgCommand(const QObject& actions, vetrix::TreeMode displayMode, QWidget* parent)
    : QWidget(parent), mode_(new QComboBox) {
    setObjectName(widgets::IdName(kCommandPanel));
    mode_->setObjectName(QString::number(kMode));
    mode_->addItems({QStringLiteral("Horizontal"), QStringLiteral("Diagonal")});
    // Row 0 is Horizontal and row 1 Diagonal, and the handler below maps them back the same way.
    // The row is chosen before the signal is connected, so building the bar reports no change of
    // mode.
    mode_->setCurrentIndex(displayMode == vetrix::TreeMode::Horizontal ? 0 : 1);
    mode_->setToolTip(QStringLiteral("How the arrows are drawn"));
    connect(mode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        emit modeChanged(index == 1 ? vetrix::TreeMode::Diagonal : vetrix::TreeMode::Horizontal);
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(Group(QStringLiteral("History"), {Button(actions, kUndo), Button(actions, kRedo)}));
    layout->addWidget(Group(QStringLiteral("Scale"), {Button(actions, kZoomIn), Button(actions, kZoomOut),
                                                      Button(actions, kZoomOne), Button(actions, kAutoFit)}));
    layout->addWidget(Group(QStringLiteral("Mode"), {mode_}));
    for (const int id : {kSnap, kSave, kPrevious, kNext, kClose}) layout->addWidget(Button(actions, id));
    layout->addStretch();
}

}  // namespace borvo
