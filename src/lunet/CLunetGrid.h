#pragma once

#include <QTableWidget>

#include "lunet/CandidateList.h"

namespace engine {
class Corpus;
}

namespace lunet {

// The candidate table: a row per candidate of the current word and a column per attribute, the last row being the
// one the user may type into. A row's header button makes that row the word's analysis; a right click on the part
// of speech of the last row opens the corpus's part-of-speech menu.
class CLunetGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 20;
    static constexpr QColor kCurrent{255, 0, 0};
    static constexpr QColor kOther{255, 255, 230};

    explicit CLunetGrid(const engine::Corpus& corpus, QWidget* parent = nullptr);

    // The rows of the list, the chosen one in red and the last one editable; none without a list.
    void Fill(const CandidateList* list);
    // The widths of the seven attribute columns, a hidden one keeping its stored width.
    std::array<int, 7> ColumnWidths() const;
    // Opens the part-of-speech menu at a point of the viewport, as a right click there does.
    void OpenPOSMenu(QPoint at);

signals:
    // 1-based, as the header buttons count.
    void headerClicked(int row);
    // The last row's attribute `attribute` now holds `text`; the morph is never changed.
    void cellEdited(int attribute, const QString& text);
    void posChosen(int leaf);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnItemChanged(QTableWidgetItem* item);

    const engine::Corpus& corpus_;
    std::array<int, 7> storedWidths_{};
    bool filling_ = false;
};

}  // namespace lunet
