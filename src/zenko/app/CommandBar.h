#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class QAction;
class QToolBar;

namespace zenko {

// One button of a command bar: its command id, its picture and its tip; a row without an id is a separator.
struct BarButton {
    int id = 0;
    const char* icon = "";
    const char* tip = "";
};

// A tool bar whose buttons stand for commands that other windows handle. Each button shows the state of the action
// that the window owning its command gives, and triggers it; while no window owns the command, the button stays in
// its place, disabled. The bar's own actions are owned by the bar.
class CommandBar : public QObject {
    Q_OBJECT

public:
    // The action that handles the command, or none.
    using Owner = std::function<QAction*(const QString& id)>;

    CommandBar(QToolBar& bar, std::span<const BarButton> buttons);
    ~CommandBar() override;

    QToolBar& Bar() const { return bar_; }
    QAction* Button(const QString& id) const;
    // Binds every button to the action that the owner gives for its command.
    void Follow(const Owner& owner);

private:
    void Bind(QAction& button, QAction* target);

    QToolBar& bar_;
    QList<QAction*> buttons_;
    // The context of the connections to the current owners' actions: replaced on each Follow, which so cuts them.
    std::unique_ptr<QObject> bindings_;
};

}  // namespace zenko
