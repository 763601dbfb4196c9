#pragma once

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"
#include "vetrix/tree/TreeMode.h"

namespace vetrix {
class CBaseFormView;
}
namespace widgets {
class CShellCtrl;
class ReplyWaiter;
class CWordTip;
}  // namespace widgets

namespace borvo {

class CDlgCommand;
class WordTipSchedule;

// The editor's only window: one sentence's tree, fetched from and stored through an engine process of its own.
// With `talk` false (a command line without a corpus) it sends no command.
class CBorvoMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CBorvoMainFrame(const engine::Corpus& corpus, int sentenceId, bool talk);
    ~CBorvoMainFrame() override;

    // Opens the corpus in the engine and loads the sentence.
    void Start();
    // False when the sentence was not shown; the tree, its id and its history then stay.
    bool LoadSentence(int id);
    // True when the engine stored the tree.
    bool SaveSentence();
    void Previous();
    void Next();

    int SentenceId() const { return sentenceId_; }
    vetrix::CBaseFormView& View() { return *view_; }
    CDlgCommand& CommandBar() { return *bar_; }
    widgets::CWordTip& WordTip() { return *tip_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Losing the focus hides the word tip.
    void changeEvent(QEvent* event) override;

private:
    enum class Loaded { Shown, Refused, Failed };

    void MakeMenus();
    void Connect();
    Loaded Load(int id);
    // True when the window may leave the shown tree: nothing to save, the user declined, or the save worked.
    bool OfferToSave();
    void UpdateUndoRedoButtons();
    void SetDisplayMode(vetrix::TreeMode mode);
    void ShowStatus();
    std::optional<std::string> Ask(const std::string& bytes, int timeoutMs, const QString& shown);
    void About();
    // Where the word tip of this size stands on the screen.
    QPoint TipCorner(QSize size) const;

    engine::Corpus corpus_;
    int sentenceId_;
    bool talk_;
    engine::Encoding encoding_;
    widgets::CShellCtrl* console_;  // hidden child
    std::unique_ptr<widgets::ReplyWaiter> waiter_;
    vetrix::CBaseFormView* view_;
    CDlgCommand* bar_;
    widgets::CWordTip* tip_;
    WordTipSchedule* tipSchedule_;  // child
};

}  // namespace borvo
