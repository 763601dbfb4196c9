#pragma once

#include <QList>
#include <QStringView>

#include <optional>

#include "kwicoption/SettingKey.h"
#include "widgets/Ids.h"
#include "zenko/conditions/SearchPage.h"

class QAction;
class QDockWidget;

namespace engine {
class Corpus;
}  // namespace engine

namespace zenko {

class CChildFrame;

// A worksheet window's commands, in the order of the Search menu, wired to the frame. The entries of the two bars
// are their docks' own show-and-hide actions; all actions are owned by the frame.
class ChildFrameCommands {
public:
    ChildFrameCommands(CChildFrame& frame, QDockWidget& searchBar, QDockWidget& queryBar);

    const QList<QAction*>& Actions() const { return actions_; }
    QAction* Action(QStringView id) const;
    QAction* Action(int id) const { return Action(widgets::IdName(id)); }
    // Checks the command of the page in front; Begin Search is offered where that page searches.
    void ShowPage(std::optional<SearchPage> page);
    // The compound word modes apply to the corpora with a compound lexicon only.
    void ShowCorpus(const engine::Corpus* corpus);

private:
    void FollowCompoundMode(int id, const kwicoption::SettingKey<bool>& key);

    QList<QAction*> actions_;
};

}  // namespace zenko
