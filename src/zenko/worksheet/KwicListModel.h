#pragma once

#include <QAbstractTableModel>
#include <QTimer>

namespace zenko {

class CZenkoDoc;

// The worksheet's items as the nine columns of the KWIC list. Its rows only count the items: row i is item i of
// the document, which the delegate paints. It follows the document's signals; rows appended at the end of a list
// that already has rows are told to the view together, at most every kAppendDelay, since the view lays out and
// repaints itself whenever its row count changes.
class KwicListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit KwicListModel(CZenkoDoc* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The cell's text, for accessibility and tests; painting does not use it.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The titles of the settings.
    void UpdateHeaders();

    static constexpr int kAppendDelay = 100;  // milliseconds

private:
    void Insert(int row, int count);
    void Reset();
    // Tells the view of the appended rows that it has not been told of yet.
    void FlushAppended();

    CZenkoDoc* document_;
    int rows_ = 0;
    int appended_ = 0;
    QTimer* appendTimer_;
};

}  // namespace zenko
