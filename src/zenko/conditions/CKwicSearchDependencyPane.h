#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Positions.h"
#include "zenko/conditions/CRelBoxContainer.h"
#include "zenko/conditions/ConditionMode.h"
#include "zenko/conditions/DependencyCondition.h"
#include "zenko/conditions/PhraseText.h"
#include "zenko/ids/CommandIds.h"

class QMenu;

namespace engine {
class Corpus;
class Request;
class StreamReader;
}  // namespace engine

namespace widgets {
class CPropertyBox;
}

namespace zenko {

class CKwicSearchDlg;
class CKwicSearchPhrasePane;
class CRelBox;

// The canvas of a dependency query: a row of phrases between separators, and the links drawn by dragging from
// one phrase to another, each hanging below the phrases with its label. Exactly one word box of all the phrases
// is the centre word. It writes the query's D (or W) line, its H lines and its E lines, and reads them back one
// line at a time.
class CKwicSearchDependencyPane : public QWidget, public CRelBoxContainer {
    Q_OBJECT
public:
    // The label commands of the link menu start here.
    static constexpr int kFirstLabelCommand = ids::kFirstArrowLabel;

    explicit CKwicSearchDependencyPane(CKwicSearchDlg& page, QWidget* parent = nullptr);
    ~CKwicSearchDependencyPane() override;

    // One phrase with one empty word, no link.
    void Reset();
    void Clear();
    void RecalcLayout();
    bool SetCorpus(engine::Corpus* corpus);
    engine::Corpus* GetCurrentCorpus() const;

    // Throws engine::ListFormatException when a phrase's brackets are checked and do not pair.
    void WriteCondition(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus,
                        phrase_text::Brackets pairs = phrase_text::Brackets::Checked);
    // One D, W, H or E line; another is passed over. Throws engine::ListFormatException when it cannot be read.
    void ReadLine(engine::StreamReader& reader);
    // Numbers and lays out the phrases that ReadLine added.
    void FinishReading();

    void SetCenter(widgets::CPropertyBox* box);
    void DeletePhrase(CKwicSearchPhrasePane* phrase);
    // The value of that attribute in the centre word; empty without one.
    QString GetCenterWordValue(int attribute) const;
    void SetCenterWordValue(int attribute, const QString& value);

    // A phrase's words or separators changed its size.
    void PhrasesChanged();
    // A word's condition changed.
    void ConditionEdited() { update(); }

    int PhraseCount() const { return platform::ToInt(phrases_.size()); }
    CKwicSearchPhrasePane* Phrase(int i) const { return phrases_[platform::ToIndex(i)].get(); }
    CRelBox* Separator(int k) const { return separators_[platform::ToIndex(k)].get(); }
    const DependencyCondition& Condition() const { return condition_; }
    // Both from 0; -1 without a centre.
    int CentrePhrase() const { return centrePhrase_; }
    int CentreWord() const { return centreWord_; }
    // Popup 0 ("Delete this arrow") and popup 1 (the labels), as they would open now.
    QMenu* LinkMenu() const { return linkMenu_; }
    QMenu* LabelMenu() const { return labelMenu_; }

    bool IsFirstRelBox(std::size_t k) const override { return condition_.Separators().IsFirst(k); }
    bool IsLastRelBox(std::size_t k) const override { return condition_.Separators().IsLast(k); }
    bool IsInnerRelBox(std::size_t k) const override { return condition_.Separators().IsInner(k); }
    Relation& RelationAt(std::size_t k) override { return condition_.Separators()[k]; }
    void InsertElement(std::size_t k, char relation) override;
    void RelationChanged() override { update(); }

signals:
    // The pane's size changed, so the page fits its scrolling to it.
    void layoutChanged();
    // The text of the word box row under the mouse, for the frame's status bar.
    void hovered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<CKwicSearchPhrasePane> MakePhrase();
    void AddSeparator(std::size_t at);
    void SetAside();
    void Discard(std::unique_ptr<CKwicSearchPhrasePane> phrase);
    void RenumberIds();
    void FindCentre();
    void PlaceLinks();
    int PhraseAt(QPoint point) const;
    void ShowLinkMenu(QPoint point);
    void FillLabelMenu(const engine::Corpus* corpus);
    void ChooseLabel(const QString& text);
    void DeleteSelectedLinks();

    CKwicSearchDlg& page_;
    DependencyCondition condition_;
    std::vector<std::unique_ptr<CKwicSearchPhrasePane>> phrases_;
    std::vector<std::unique_ptr<CRelBox>> separators_;
    int centrePhrase_ = 0;
    int centreWord_ = 0;
    // The centre named by the last D or W line read, counting from 1.
    DependencyCondition::Centre readCentre_;
    bool readPending_ = false;
    // The phrases and separators of the condition that a D or W line replaced, read into again by the lines that
    // follow, and dropped when the reading ends.
    std::vector<std::unique_ptr<CKwicSearchPhrasePane>> sparePhrases_;
    std::vector<std::unique_ptr<CRelBox>> spareSeparators_;
    // Phrases on their way out, which call back into the pane while they go.
    std::vector<QPointer<CKwicSearchPhrasePane>> discarded_;
    // The drag's source phrase and the arrow that follows the mouse, while a drag lasts.
    int dragSource_ = -1;
    std::optional<DependencyLink> rubber_;
    QMenu* linkMenu_;
    QMenu* labelMenu_;
};

}  // namespace zenko
