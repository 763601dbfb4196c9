#pragma once

#include <QPushButton>

#include <cstddef>
#include <memory>

#include "zenko/conditions/CBracket.h"
#include "zenko/ids/ControlIds.h"

class QMenu;

namespace zenko {

class CRelBoxContainer;

// A relation separator, a view on one Relation of its container's row: a small button showing the relation
// character, which opens the menu of characters. Between the words of a phrase it carries two brackets, children
// of the same parent, placed beside it.
class CRelBox : public QPushButton {
public:
    CRelBox(QWidget* parent, CRelBoxContainer& container, bool withBrackets);
    ~CRelBox() override;

    std::size_t Index() const { return index_; }
    // The separator's place in its row; also its id, ids::kPhraseSeparatorFirst + k in a phrase, ids::kPhraseLinkFirst
    // + k between phrases.
    void SetIndex(std::size_t k, int idBase);
    // The button at (x, y), its brackets each 4 × height beside it, vertically centred on it.
    void Place(int x, int y, int height);
    void SetBracketBrush(const QColor& colour);
    // Null between phrases.
    CBracket* LeftBracket() const { return left_.get(); }
    CBracket* RightBracket() const { return right_.get(); }
    // The text follows the container's relation.
    void Refresh();

    // The menu's command: sets the character, or has the container insert an element.
    void Choose(int command);
    // The menu as it would open now: " ", "+", "-", "<", and "^" first or "$" last.
    QMenu* Menu();

private:
    CRelBoxContainer& container_;
    std::size_t index_ = 0;
    std::unique_ptr<CBracket> left_;
    std::unique_ptr<CBracket> right_;
    QMenu* menu_ = nullptr;
};

}  // namespace zenko
