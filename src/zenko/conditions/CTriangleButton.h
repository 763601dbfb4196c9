#pragma once

#include <QAbstractButton>
#include <QColor>

namespace widgets {
class CPropertyBox;
}

namespace zenko {

// The small triangle over a tag column that acts on the column's box. The triangle is 6 by 6; the button is a
// little larger, so that it is easy to hit.
class CTriangleButton : public QAbstractButton {
public:
    CTriangleButton(widgets::CPropertyBox* box, const QString& text, QColor pen, QColor brush, QWidget* parent);

    widgets::CPropertyBox* Box() const { return box_; }
    QSize sizeHint() const override { return {10, 7}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    widgets::CPropertyBox* box_;
    QColor pen_;
    QColor brush_;
};

}  // namespace zenko
