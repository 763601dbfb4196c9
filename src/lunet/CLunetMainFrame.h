#pragma once

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"

class QScrollArea;

namespace engine {
class Request;
}  // namespace engine
namespace widgets {
class CPropertyGuideBar;
class CShellCtrl;
class ReplyWaiter;
}  // namespace widgets

namespace lunet {

class CDlgCommand;
class CLunetGrid;
class CStructure;

// The editor's only window: the sentence, the candidate table and the guide, over an engine process of its own
// that opens the corpus, fetches the sentence and each word's candidates, and stores the result in every place
// of the request.
class CLunetMainFrame : public QMainWindow {
    Q_OBJECT

public:
    using Span = std::pair<long long, long long>;

    CLunetMainFrame(const engine::Corpus& corpus, std::vector<Span> spans);
    ~CLunetMainFrame() override;

    // Opens the corpus and shows the sentence of the first span.
    void Start();
    // The u command; true when the engine stored the words.
    bool CommitUpdate();
    void Ok();
    void Cancel();
    void FillCandidateGrid();
    void OnHeaderClicked(int row);
    void OnCellEdited(int attribute, const QString& text);
    void OnPosCommand(int leaf);

    CStructure& Structure() { return *structure_; }
    CLunetGrid& Grid() { return *grid_; }
    widgets::CPropertyGuideBar& Guide() { return *guide_; }
    CDlgCommand& CommandBar() { return *bar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeDocks();
    void MakeMenus();
    void Connect();
    bool Open();
    void Fetch();
    void QueryCandidates();
    std::optional<std::string> Ask(const engine::Request& request, int timeoutMs);
    void UpdateUndoRedoButtons();
    bool Modified() const;
    void Unexpected(const engine::Request& request, const std::string& reply);
    QString Decoded(const std::string& bytes) const { return encoding_.Decode(bytes); }

    engine::Corpus corpus_;
    std::vector<Span> spans_;
    engine::Encoding encoding_;
    widgets::CShellCtrl* console_;  // hidden child
    std::unique_ptr<widgets::ReplyWaiter> waiter_;
    QScrollArea* view_;
    CStructure* structure_;
    CLunetGrid* grid_;
    CDlgCommand* bar_;
    widgets::CPropertyGuideBar* guide_;
    bool opened_ = false;  // an open was sent to the running engine
    bool stored_ = false;  // OK stored the words: the window closes without a question
};

}  // namespace lunet
