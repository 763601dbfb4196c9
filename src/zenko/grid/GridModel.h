#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>

namespace zenko {

class CZenkoDocGrid;

// The document's cells for a table view: grid row 0 is the header, column 0 the row header, the rest the body.
// Only the rows in view are asked for, so a count of any size shows at once.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(CZenkoDocGrid& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Columns 1 … 7 of a word count show a check box in their header: ticked while the attribute is grouped.
    void SetHeaderBoxes(bool on) { headerBoxes_ = on; }
    void SetFont(const QFont& font) { font_ = font; }
    void Reset();

private:
    CZenkoDocGrid& document_;
    bool headerBoxes_ = false;
    QFont font_;
    QIcon ticked_, empty_;
};

}  // namespace zenko
