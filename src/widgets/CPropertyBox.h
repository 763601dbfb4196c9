#pragma once

#include <QWidget>

#include <array>

#include "engine/model/KwicObject.h"
#include "platform/Positions.h"
#include "widgets/PropertyCondition.h"

class QMenu;

namespace engine {
class Corpus;
class StreamReader;
class StreamWriter;
}  // namespace engine

namespace widgets {

// The word box of the tag and dependency searches and of the colour rules: one drawn row per attribute of the
// current corpus, each showing that attribute's pattern. A click on a row opens the attribute's condition dialog;
// the context menu cuts, copies, pastes, deletes and centres. The box is a view on its PropertyCondition.
class CPropertyBox : public QWidget, public engine::KwicObject {
    Q_OBJECT

public:
    static constexpr int kWidth = 104;

    // All seven rows until SetAttributes says otherwise.
    explicit CPropertyBox(QWidget* parent = nullptr);

    // One row per attribute of the corpus, in the fixed attribute order; all seven without a corpus. Values of
    // attributes that lose their row are kept, and still written. Resizes the box.
    void SetAttributes(const engine::Corpus* corpus);
    // The corpus whose part-of-speech menu the POS dialog shows; "POSList" without one.
    const QString& CorpusName() const { return corpusName_; }

    void WriteConditions(engine::StreamWriter& writer) const { condition_.Write(writer); }
    void ReadConditions(engine::StreamReader& reader, int* x, int* y);
    void ReadItem(engine::StreamReader& reader);

    QString GetValue(int attribute) const { return condition_.values[engine::AttributeSlot(attribute)]; }
    // Repaints nothing by itself.
    void SetValue(int attribute, const QString& value) { condition_.SetValue(attribute, value); }
    const PropertyCondition& Condition() const { return condition_; }
    void SetCondition(const PropertyCondition& condition);

    void ToggleRID();
    void SetPosition(int x, int y);
    QPoint GetPosition() const { return {condition_.x, condition_.y}; }
    int GetHeight() const { return height(); }
    bool IsCenter() const { return center_; }
    void SetCenter(bool center) { center_ = center; }

    // The attribute shown in that row, or -1.
    int RowAttribute(int row) const;
    int RowCount() const { return platform::IntSize(rows_); }
    // Taken from the setting "General.PropertyBoxRowHeight" when the box is made, and again by ApplyRowHeight.
    int RowHeight() const { return rowHeight_; }
    // Takes the row height that the setting gives now, and resizes the box; its pane then lays itself out again.
    void ApplyRowHeight();
    QRect RowRect(int row) const;
    // The commands of the context menu, by their ids in widgets/Ids.h.
    QAction* Command(int id) const;

    // Opens the attribute's condition dialog under its row and applies it on OK.
    void EditRow(int row);
    void Copy() const;
    void Paste();
    void Cut();
    void Centerize();

    QString ToString() const override { return QStringLiteral("[Properties]"); }

signals:
    // The pane that holds the box deletes its column or phrase, or makes it the centre.
    void deleteRequested(widgets::CPropertyBox* box);
    void centerRequested(widgets::CPropertyBox* box);
    // "[attribute] value" of the row under the mouse, for the status bar of whatever holds the box.
    void hovered(const QString& text);
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateCommands();
    int RowAt(QPoint point) const;
    void Resize();

    PropertyCondition condition_;
    std::vector<int> rows_;
    QString corpusName_ = QStringLiteral("POSList");
    bool center_ = false;
    int rowHeight_;
    QMenu* menu_;
};

}  // namespace widgets
