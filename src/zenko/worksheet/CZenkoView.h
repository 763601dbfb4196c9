#pragma once

#include <QList>
#include <QTableView>

#include <memory>
#include <vector>

#include "engine/model/KwicItem.h"
#include "kwicoption/CFontUpdateListener.h"
#include "zenko/worksheet/ColumnWidths.h"
#include "zenko/worksheet/KwicFonts.h"
#include "zenko/worksheet/KwicRowPainter.h"

class QAction;
class QPrinter;

namespace widgets {
class CWordTip;
}

namespace zenko {

class CCorpusHolder;
class CZenkoDoc;
class KwicHover;
class KwicListModel;

// The KWIC list: one row per item of its worksheet, in nine columns, painting only the rows in view. It carries
// the commands on the items; the frame puts its actions in menus and tool bars and connects its signals.
class CZenkoView : public QTableView, public kwicoption::CFontUpdateListener {
    Q_OBJECT

public:
    // The document and the corpus holder are the frame's and outlive the view.
    CZenkoView(CZenkoDoc* document, CCorpusHolder* corpora, QWidget* parent);
    ~CZenkoView() override;

    CZenkoDoc* GetDocument() const { return document_; }
    void AddItems(std::vector<std::unique_ptr<engine::KwicItem>> items);
    void SetItemCount(int count);
    void Refresh();
    void SetDisplayMode(bool twoRows);
    bool IsTwoRows() const { return style_.twoRows; }
    void SetTipCorpus(engine::Corpus* corpus);
    void DeleteAll();
    QList<QAction*> Actions() const { return actions_; }
    QAction* Action(int id) const;
    // The columns from the settings: titles, widths and alignment.
    void SetupColumns();
    ColumnWidths Widths() const;
    void ApplyWidths(const ColumnWidths& widths);
    int FittedDefaultWidth(int column) const;
    void OnFontUpdate() override;
    // The rows, page by page, as the list paints them.
    void Print(QPrinter& printer);
    // Makes the row painter with the current corpus; also gives the corpus to the tip.
    KwicRowPainter MakePainter() const;
    std::vector<int> SelectedRows() const;
    widgets::CWordTip* Tip() const { return tip_; }
    KwicHover* Hover() const { return hover_; }
    int HighlightOffset() const { return highlightOffset_; }

signals:
    void itemActivated(const engine::KwicItem& item);
    void statusText(const QString& text);
    void wordHovered(const engine::KwicProperty& word);
    // The frame's tag search page shifts its position ranges by the same step.
    void pivotShifted(int n);
    // The companion launches; the items are valid during the call only.
    void lunetWanted(const std::vector<const engine::KwicItem*>& items);
    void borvoWanted(const engine::KwicItem& item);
    void bibInfoWanted(const engine::KwicItem& item);
    // A line for the engine, in its encoding, ending in a line feed.
    void engineLineWanted(const std::string& line);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class KwicViewCommands;
    void CreateActions();
    void OnCurrentItemChanged(int row);
    std::array<QRect, kKwicColumnCount> CellRects(int row) const;
    void TrackHover(QPoint point);
    void FollowSettings();
    void StoreSettings() const;

    CZenkoDoc* document_;
    CCorpusHolder* corpora_;
    KwicListModel* model_;
    widgets::CWordTip* tip_;
    KwicHover* hover_;
    KwicFonts fonts_;
    KwicPaintStyle style_;
    int highlightOffset_ = 0;
    int menuBytePosition_ = -1;
    // The last rows the document inserted lie below the last row shown.
    bool insertedUnseen_ = false;
    // While the view hands its own current row to the document, the selection is the user's: a Ctrl+click must
    // not have it reset to the new row before the click toggles it.
    bool followingSelection_ = false;
    QList<QAction*> actions_;
};

}  // namespace zenko
