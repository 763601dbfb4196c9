#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "engine/model/Corpus.h"
#include "vetrix/IVetrixControl.h"
#include "widgets/Ids.h"

class QAction;

namespace widgets {
class CPropertyGuideBar;
}

namespace zenko {

class CCorpusHolder;
class CZenkoDoc;

// The worksheet frame's tree pane: hosts the tree control, shows the current item's tree while it is visible, and
// stores an edited tree through the frame's engine. A tree counts as saved only once the engine has said so.
class CZenkoBorvoView : public QWidget, private vetrix::IVetrixControlEvents {
    Q_OBJECT

public:
    // Sends "O" for the corpus (none without one) and "v" with the tree text; false when nothing could be sent.
    using Store = std::function<bool(const engine::Corpus* corpus, const std::string& treeText)>;
    // Blocks, running no events, until the engine answers the last store: whether it took the tree; nothing
    // without an answer within the time.
    using AwaitStore = std::function<std::optional<bool>(int timeoutMs)>;

    // The document and the corpus holder are the frame's and outlive the view; the guide bar may be null.
    CZenkoBorvoView(CZenkoDoc* document, CCorpusHolder* corpora, widgets::CPropertyGuideBar* guideBar, Store store,
                    AwaitStore await, QWidget* parent);
    ~CZenkoBorvoView() override;

    // Null when the control library could not be loaded.
    vetrix::IVetrixControl* Control() const { return control_; }
    QList<QAction*> Actions() const { return actions_; }
    QAction* Action(const QString& id) const;
    QAction* Action(int id) const { return Action(widgets::IdName(id)); }

    void SetDependencyTypes(const engine::Corpus* corpus);
    // Shows the document's current item, after offering to save an edited tree; on Cancel the tree stays and the
    // document's current item goes back to it.
    void OnUpdate();
    // Asks whether to save an edited tree and saves it on Yes; false on Cancel or when the save fails.
    bool OfferToSave();
    // True once the engine has stored the tree. With `wait` the call returns only then, or after its time-out.
    bool OnSaveTree(bool wait = false);
    // The engine's answer to the last store, from the frame's replies or from the wait.
    void OnTreeStored(bool accepted);
    // Reads the undo states and the display mode from the control into the commands.
    void UpdateActions();

signals:
    void treeSaved(bool accepted);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    void ClearTree();
    void OnWordHover(const QString& props) override;
    void OnContextMenu(int x, int y) override;
    void OnHistoryChanged() override;

    CZenkoDoc* document_;
    CCorpusHolder* corpora_;
    widgets::CPropertyGuideBar* guideBar_;
    Store store_;
    AwaitStore await_;
    vetrix::IVetrixControl* control_ = nullptr;  // a child window
    std::optional<engine::Corpus> corpus_;       // the corpus of the tree shown
    std::optional<QString> sent_;                // the tree text of a store not answered yet
    int shownRow_ = -1;
    bool stale_ = false;  // the rows were replaced since the tree was shown
    QList<QAction*> actions_;
};

}  // namespace zenko
