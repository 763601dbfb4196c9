#pragma once

#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "vetrix/tree/IDepArrow.h"
#include "vetrix/tree/TreeDocument.h"
#include "vetrix/tree/TreeLayout.h"

namespace vetrix {

struct TreePainter;

// The window of one tree: lays out and paints its document and turns the mouse into edits. Dragging an arrow's
// end onto a box gives the arrow a new head, a click in the gap between two words splits their phrase, a box's
// "+" joins it with the next, and the label area of an arrow opens the label menu. Dragging the background pans.
class CStructure : public QWidget {
    Q_OBJECT

public:
    explicit CStructure(engine::Encoding encoding, QWidget* parent = nullptr);
    ~CStructure() override;

    TreeDocument& Document() { return document_; }
    const TreeDocument& Document() const { return document_; }

    // Reads a record text; a text that does not parse is reported, and what was read before the fault is shown.
    void Load(std::string_view record);
    void Undo();
    void Redo();
    void SetDisplayMode(TreeMode mode);
    TreeMode DisplayMode() const { return mode_; }
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The size the tree needs at this zoom, and the size it may fill.
    QSize NeededSize() const;
    void SetViewportSize(QSize size);
    // Marks crossing arrows and says whether any cross.
    bool CheckCrossing();
    // The tree as SVG and PNG on the clipboard.
    void CopyToClipboard() const;
    // The tree as a bitmap, at its size on the screen unless that would take more than kMaxPicturePixels: a long
    // sentence's tree can be tens of thousands of pixels both ways, and is then scaled down to fit.
    QImage Picture() const;
    static constexpr qint64 kMaxPicturePixels = qint64{64} * 1024 * 1024;

    // Pans the view by a screen distance; set by the view.
    void SetPanner(std::function<void(QPoint)> pan) { pan_ = std::move(pan); }

    const TreeLayout& Layout() const { return layout_; }
    // Null for an arrow not drawn.
    IDepArrow* Arrow(int index) const { return arrows_.at(static_cast<std::size_t>(index)).get(); }
    int CurrentArrow() const { return current_; }
    QPushButton* JoinButton(int phrase) const { return joins_.at(static_cast<std::size_t>(phrase - 1)); }
    // Where the number of a box (0-based) is painted.
    QRect NumberRect(int box) const;

signals:
    void historyChanged();
    // The pointer came to rest on another word; `text` is its seven values, one a line, and `global` the pointer's
    // place on the screen.
    void wordHovered(const engine::KwicProperty& word, const QString& text, QPoint global);
    void wordLeft();
    // A right click that opened no label menu, in screen coordinates.
    void contextMenuRequested(QPoint global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Mouse { None, Drag, Pan };

    // The current arrow, when there is one and it is drawn.
    IDepArrow* CurrentDrawn() const { return current_ >= 0 ? Arrow(current_) : nullptr; }
    void RecalcLayout();
    void MakeArrows();
    // Moves each arc's label off the lines it would cover.
    void PlaceLabels();
    int ArcRise() const;
    void PlaceJoinButtons();
    void Join(int phrase);
    void Split(QPoint point);
    void LeftPress(QPoint point);
    void RightPress(QPoint point, QPoint global);
    void Drop(QPoint point);
    void Hover(QPoint point);
    void UpdateCursor(QPoint point);
    int ArrowFromPoint(QPoint point, IDepArrow::Hit& hit) const;
    bool ShowLabelMenu(QPoint point);
    std::vector<QString> LabelTexts() const;
    TreePainter MakePainter(const std::vector<QString>& labels) const;
    void Render(QPainter& painter, const QRect& area) const;

    TreeDocument document_;
    TreeLayout layout_;
    // Drawing keeps each arrow's label area, which the hit test reads.
    mutable std::vector<std::unique_ptr<IDepArrow>> arrows_;
    std::vector<QPushButton*> joins_;  // children of this window
    QFont wordFont_;
    QFont numberFont_;
    double zoom_ = 1.0;
    TreeMode mode_ = TreeMode::Horizontal;
    QSize viewport_;
    int arcRise_ = 0;
    int current_ = -1;
    int dragged_ = -1;
    int dropBox_ = -1;
    int pressedBox_ = -1;
    Mouse mouse_ = Mouse::None;
    QPoint lastGlobal_;
    std::pair<int, int> hovered_{-1, -1};
    std::function<void(QPoint)> pan_;
};

}  // namespace vetrix
