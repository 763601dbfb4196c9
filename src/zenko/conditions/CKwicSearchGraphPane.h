#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/Positions.h"
#include "zenko/conditions/TagSearchCondition.h"

class QPushButton;
class QRubberBand;

namespace engine {
class Corpus;
}

namespace widgets {
class CPropertyBox;
}

namespace zenko {

class CCenterizeButton;
class CRIDButton;
class PositionRangeEdit;

// The canvas of the tag search page: a row of word columns, each a range edit over a word box, with "+" buttons
// at both ends. The centre column, the last whose range holds 0, is framed in red. The columns are a view on a
// TagSearchCondition.
class CKwicSearchGraphPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumnWidth = 110;

    // With one empty column, 0:0.
    explicit CKwicSearchGraphPane(QWidget* parent = nullptr);
    ~CKwicSearchGraphPane() override;

    TagSearchCondition Condition() const;
    void SetCondition(const TagSearchCondition& condition);
    // Without columns, or with one empty column when asked to recreate.
    void Reset(bool recreate);

    void OnAddLeft();
    void OnAddRight();
    void DeleteColumn(widgets::CPropertyBox* box);
    void SetCenter(widgets::CPropertyBox* box);
    // Every box's rows; all seven without a corpus.
    void SetAttributes(const engine::Corpus* corpus);
    // Adds n to both ends of every range.
    void ShiftPositions(int n);
    // The centre box's value; empty without columns.
    QString GetCenterWordValue(int attribute) const;
    void SetCenterWordValue(int attribute, const QString& value);

    int ColumnCount() const { return platform::ToInt(columns_.size()); }
    // The centre column by the last layout, or -1.
    int CenterIndex() const { return center_; }
    widgets::CPropertyBox* Box(int column) const;
    PositionRangeEdit* Range(int column) const;
    CCenterizeButton* CenterButton(int column) const;
    CRIDButton* RidButton(int column) const;
    QPushButton* AddLeftButton() const { return addLeft_; }
    QPushButton* AddRightButton() const { return addRight_; }

    // Marks the centre and places every control; the pane takes the size that the columns need.
    void RecalcLayout();

signals:
    // The columns, or their ranges, changed; the page fits itself to the pane.
    void layoutChanged();
    // The text of the box row under the mouse.
    void hovered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Column {
        widgets::CPropertyBox* box;
        PositionRangeEdit* range;
        CCenterizeButton* center;
        CRIDButton* rid;
    };
    void InsertColumn(std::size_t at, const TagColumn& column);
    static void FillColumn(const Column& column, const TagColumn& value);
    void RemoveColumn(std::size_t at);
    int IndexOf(const widgets::CPropertyBox* box) const;
    void ApplyRanges(const TagSearchCondition& condition);
    void Changed();

    std::vector<Column> columns_;
    QPushButton* addLeft_;
    QPushButton* addRight_;
    int center_ = -1;
    int serial_ = 0;
    std::unique_ptr<engine::Corpus> corpus_;
    QRubberBand* band_ = nullptr;
    QPoint bandOrigin_;
};

}  // namespace zenko
