#pragma once

#include <QWidget>

#include <cstddef>

namespace zenko {

class CRelBoxContainer;

// One bracket of a separator in a phrase, a view on the separator's state: the left one closes a group of words
// ("]"), the right one opens one ("["). A click toggles it; while off it shows a small dot to be clicked.
class CBracket : public QWidget {
public:
    enum Side { Left = 1000, Right = 2000 };

    CBracket(QWidget* parent, CRelBoxContainer& container, Side side);

    void SetIndex(std::size_t k) { index_ = k; }
    void SetBrush(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int State() const;

    CRelBoxContainer& container_;
    Side side_;
    std::size_t index_ = 0;
    QColor background_;
};

}  // namespace zenko
