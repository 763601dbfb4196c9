#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

#include "platform/Positions.h"
#include "zenko/conditions/CRelBoxContainer.h"
#include "zenko/conditions/PhraseText.h"
#include "zenko/conditions/RelationRow.h"

class QMenu;

namespace engine {
class Corpus;
class StreamReader;
class StreamWriter;
}  // namespace engine

namespace widgets {
class CPropertyBox;
struct PropertyCondition;
}  // namespace widgets

namespace zenko {

class CKwicSearchDependencyPane;
class CRelBox;

// One phrase of a dependency query: a row of word boxes, each with its centre button, between relation
// separators whose brackets group words. It writes itself as the arguments of an H line and reads them back.
class CKwicSearchPhrasePane : public QWidget, public CRelBoxContainer {
public:
    static constexpr int kBoxPitch = 146;

    // One empty word.
    explicit CKwicSearchPhrasePane(CKwicSearchDependencyPane& container);
    ~CKwicSearchPhrasePane() override;

    // Back to one empty word.
    void Reset();
    // No word, one separator.
    void Clear();
    void RecalcLayout();
    // Gives the boxes the row height that the setting gives now, and lays them out again.
    void ApplyRowHeight();
    // Phrase colour n of the settings, as background and behind the brackets.
    void SetColour(std::size_t n);
    QColor Colour() const { return colour_; }

    int BoxCount() const { return platform::ToInt(boxes_.size()); }
    widgets::CPropertyBox* GetBox(int index) const;
    void DeleteBox(widgets::CPropertyBox* box);
    // Sets the centre flag of that box when it is in this phrase and clears the others'; its index, or -1.
    int MarkCenter(const widgets::CPropertyBox* box);
    widgets::CPropertyBox* FindCenterBox() const;
    // The first box becomes the centre of the whole query.
    void SetDefaultCenter();
    void SetAttributes(const engine::Corpus* corpus);

    // Throws engine::ListFormatException when the brackets are checked and do not pair.
    void WriteCondition(engine::StreamWriter& writer, phrase_text::Brackets pairs) const;
    // A word that cannot be read is dropped and its exception passed on; the words before it stay.
    void ReadCondition(engine::StreamReader& reader);

    const RelationRow& Row() const { return row_; }
    CRelBox* Separator(int k) const { return separators_[platform::ToIndex(k)].get(); }
    // Cut, Copy, Paste, Delete.
    QMenu* Menu() const { return menu_; }

    bool IsFirstRelBox(std::size_t k) const override { return row_.IsFirst(k); }
    bool IsLastRelBox(std::size_t k) const override { return row_.IsLast(k); }
    bool IsInnerRelBox(std::size_t k) const override { return row_.IsInner(k); }
    Relation& RelationAt(std::size_t k) override { return row_[k]; }
    void InsertElement(std::size_t k, char relation) override;
    void RelationChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateMenu();
    std::unique_ptr<widgets::CPropertyBox> MakeBox();
    void AddSeparator(std::size_t at);
    // Fills the boxes with the words read, one to each element of the row.
    void ShowWords(std::vector<widgets::PropertyCondition>& words);
    void RenumberIds();

    CKwicSearchDependencyPane& container_;
    RelationRow row_;
    std::vector<std::unique_ptr<widgets::CPropertyBox>> boxes_;
    std::vector<std::unique_ptr<QWidget>> centreButtons_;
    std::vector<std::unique_ptr<CRelBox>> separators_;
    QColor colour_;
    QMenu* menu_;
};

}  // namespace zenko
