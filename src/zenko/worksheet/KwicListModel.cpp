/*
 * Keeps the number of rows the view has been told of in rows_ and the number still held back in
 * appended_, while cell contents are read from the document at each request. Insert adds to one
 * count or the other, FlushAppended moves the held rows over, and Reset counts the document
 * afresh. rows_ changes only between a begin call and its end call, because rowCount reports it to
 * the view.
 */
#include "zenko/worksheet/KwicListModel.h"

#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/KwicRowPainter.h"

namespace zenko {

KwicListModel::KwicListModel(CZenkoDoc* document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), rows_(document->ItemCount()), appendTimer_(new QTimer(this)) {
    appendTimer_->setSingleShot(true);
    appendTimer_->setInterval(kAppendDelay);
    connect(appendTimer_, &QTimer::timeout, this, &KwicListModel::FlushAppended);
    connect(document, &CZenkoDoc::rowsInserted, this, &KwicListModel::Insert);
    connect(document, &CZenkoDoc::rowsReset, this, &KwicListModel::Reset);
}

int KwicListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int KwicListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kKwicColumnCount;
}

QVariant KwicListModel::data(const QModelIndex& index, int role) const {
    const engine::KwicItem* item = document_->GetItem(index.row());
    if (!item || role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case IndexColumn: return item->index + 1;
        case CheckColumn: return item->check;
        case CorpusColumn: return item->GetTargetName();
        case PositionColumn: return item->position;
        case RecordColumn: return item->recordNumber;
        case LeftColumn: return item->left.ToString();
        case CentreColumn: return item->centre.ToString();
        case RightColumn: return item->right.ToString();
        default: return item->bib;
    }
}

QVariant KwicListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kKwicColumnCount) return {};
    if (role == Qt::DisplayRole)
        return kwicoption::GetAppSettings().Get(kwicoption::setting::ColTitles)[platform::ToIndex(section)];
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = section == LeftColumn    ? Qt::AlignRight
                                         : section == RightColumn ? Qt::AlignLeft
                                                                  : Qt::AlignHCenter;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    return {};
}

void KwicListModel::UpdateHeaders() {
    emit headerDataChanged(Qt::Horizontal, 0, kKwicColumnCount - 1);
}

void KwicListModel::Insert(int row, int count) {
    if (count <= 0) return;
    // The end of the document as this model knows it includes the held rows: with 10 rows told and
    // 3 held, an insertion at row 13 is an append.
    const bool append = row == rows_ + appended_;
    if (append && rows_ > 0) {
        appended_ += count;
        // A running timer is left alone; restarting it at each append would put the update off for
        // as long as rows keep arriving within the delay.
        if (!appendTimer_->isActive()) appendTimer_->start();
        return;
    }
    // Held rows come first, so that the row number given to the view below counts from the same
    // rows as the document's.
    FlushAppended();
    beginInsertRows({}, row, row + count - 1);
    rows_ += count;
    endInsertRows();
}

void KwicListModel::FlushAppended() {
    appendTimer_->stop();
    if (appended_ == 0) return;
    beginInsertRows({}, rows_, rows_ + appended_ - 1);
    rows_ += appended_;
    appended_ = 0;
    endInsertRows();
}

void KwicListModel::Reset() {
    appendTimer_->stop();
    // The count taken from the document below already covers the held rows; keeping them would
    // count them twice at the next flush.
    appended_ = 0;
    beginResetModel();
    rows_ = document_->ItemCount();
    endResetModel();
}

}  // namespace zenko
