#pragma once

#include <QWidget>

#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/conditions/ConditionMode.h"

namespace engine {
class Request;
class StreamReader;
}  // namespace engine

namespace zenko {

class CKwicSearchBar;

// A condition page of the search bar. It writes its condition as engine commands, reads it back from a line of
// condition text, and answers CCorpusHolder by asking its bar, unless it is the page that knows.
class CKwicSearchDlg : public QWidget, public CCorpusHolder {
public:
    CKwicSearchDlg(CKwicSearchBar* bar, QWidget* parent = nullptr) : QWidget(parent), bar_(bar) {}

    virtual void SetDefaultFocus() = 0;
    virtual bool LoadState() { return true; }
    virtual bool SaveState() { return true; }
    // Appends the page's lines for the mode to the request, through engine::commands, naming the corpus (the
    // current one unless given), and says what they are. Throws engine::ListFormatException for unmatched brackets
    // and UnencodableCondition for a text that the request's encoding cannot carry.
    WrittenLines WriteCondition(engine::Request& request, ConditionMode mode) {
        return Write(request, mode, GetCurrentCorpus());
    }
    WrittenLines WriteCondition(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) {
        return Write(request, mode, corpus);
    }
    // The page's lines in a condition file: those of a search, unless the page keeps there a condition that it
    // would refuse to send, so that saving loses nothing the user made.
    virtual void WriteConditionText(engine::Request& request) { WriteCondition(request, ConditionMode::Search); }
    // One line of condition text. Throws engine::ListFormatException when the line cannot be read, and then leaves
    // the page reset.
    virtual void ReadCondition(engine::StreamReader& reader) = 0;
    // Told once the lines of a condition text have been read, all or up to one that failed: a page may leave its
    // layout until then, since laying it out again after every line would take time that grows with its square.
    virtual void ConditionRead() {}
    virtual void ResetCondition() = 0;
    virtual bool SetCorpus(engine::Corpus* corpus) = 0;

    engine::Corpus* GetFirstCorpus() override;
    engine::Corpus* GetNextCorpus() override;
    std::vector<engine::Corpus*> GetCorpusList() override;
    engine::Corpus* GetCurrentCorpus() override;
    QString GetTextFilter() override;
    ResultsetFilter GetResultsetFilter() override;
    engine::Corpus* FindCorpus(const QString& name) override;

protected:
    virtual WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) = 0;
    CKwicSearchBar* Bar() const { return bar_; }
    // The corpus's name, empty without one.
    static QString NameOf(const engine::Corpus* corpus);
    // Shows a word box's hover text in the status bar of the frame that holds the bar, also while the bar floats.
    void ShowStatus(const QString& text);

private:
    CKwicSearchBar* bar_;
};

}  // namespace zenko
