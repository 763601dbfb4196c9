#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/model/KwicProperty.h"

namespace widgets {

// A small light-yellow window listing one word's attribute values, one a line, in the order of a corpus's
// attribute selection. It has no timers and no mouse handling of its own: its user says where, when and which
// word; the tip keeps copies of the word and of the list, so that it never points into an item or corpus that
// is gone.
class CWordTip : public QWidget {
    Q_OBJECT

public:
    // A child of the owner, or, with `child` false, a pop-up above every other window.
    explicit CWordTip(QWidget* owner, bool child = false);

    // Takes effect at the next Show: screen coordinates for a pop-up, the owner's for a child.
    void SetPosition(QPoint position) { position_ = position; }
    QPoint Position() const { return position_; }
    // Moves the tip to the position and shows or hides it, without taking the focus.
    void Show(bool show);
    bool IsShown() const { return shown_; }
    // With a corpus, its attribute selection; with null, the list stays as it was. Resizes the tip.
    void SetAttributes(const engine::Corpus* corpus);
    void SetWord(const engine::KwicProperty& word);
    void ClearWord();
    const std::optional<engine::KwicProperty>& Word() const { return word_; }
    // The attribute indexes shown, one a line; all seven while no corpus was given.
    std::vector<int> Lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Resize();

    QPoint position_;
    bool child_;
    bool shown_ = false;
    std::optional<std::vector<int>> attributes_;
    std::optional<engine::KwicProperty> word_;
};

}  // namespace widgets
