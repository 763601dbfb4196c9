/*
 * Makes one disabled action for each button row, then ties these actions to whichever window's
 * actions handle the same ids. Follow drops the old ties and binds every button anew; Bind copies
 * the target's state to the button and passes clicks and hovering on to the target.
 */
#include "zenko/app/CommandBar.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>

#include "widgets/Ids.h"
#include "zenko/app/ContextHelp.h"
#include "zenko/app/Icons.h"

namespace zenko {

CommandBar::CommandBar(QToolBar& bar, std::span<const BarButton> buttons)
    : QObject(&bar), bar_(bar), bindings_(std::make_unique<QObject>()) {
    for (const BarButton& row : buttons) {
        if (!row.id) {
            bar_.addSeparator();
            continue;
        }
        auto* button = new QAction(Icon(QString::fromLatin1(row.icon)), QString::fromLatin1(row.tip), this);
        button->setObjectName(widgets::IdName(row.id));
        button->setEnabled(false);
        ContextHelp::Describe(*button);
        buttons_ << button;
        bar_.addAction(button);
    }
}

CommandBar::~CommandBar() = default;

QAction* CommandBar::Button(const QString& id) const {
    for (QAction* button : buttons_) {
        if (button->objectName() == id) return button;
    }
    return nullptr;
}

void CommandBar::Follow(const Owner& owner) {
    // The new context must be in place before Bind runs, since Bind attaches its connections to
    // it.
    bindings_ = std::make_unique<QObject>();
    for (QAction* button : buttons_) Bind(*button, owner ? owner(button->objectName()) : nullptr);
}

void CommandBar::Bind(QAction& button, QAction* target) {
    // The target belongs to another window and may be deleted while bound, so the lambdas test a
    // guarded pointer.
    QPointer<QAction> guarded(target);
    const auto show = [&button, guarded] {
        button.setCheckable(guarded && guarded->isCheckable());
        button.setChecked(guarded && guarded->isChecked());
        button.setEnabled(guarded && guarded->isEnabled());
    };
    show();
    // The bar and the menus show one picture for a command.
    if (target) target->setIcon(button.icon());
    connect(&button, &QAction::triggered, bindings_.get(), [guarded, show] {
        if (guarded) guarded->trigger();
        // A checkable button has toggled itself; the command's own state is the one to show.
        show();
    });
    connect(&button, &QAction::hovered, bindings_.get(), [guarded] {
        if (guarded) guarded->hover();
    });
    if (!target) return;
    connect(target, &QAction::changed, bindings_.get(), show);
    // Guarded pointers are already cleared when this signal comes, so show finds no target and
    // disables the button.
    connect(target, &QObject::destroyed, bindings_.get(), show);
}

}  // namespace zenko
