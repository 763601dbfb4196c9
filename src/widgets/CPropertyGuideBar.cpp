#include "widgets/CPropertyGuideBar.h"

#include <QHeaderView>
#include <QTableWidget>

#include <iterator>
#include <utility>

#include "engine/model/AttributeNames.h"
#include "engine/model/Corpus.h"
#include "widgets/Ids.h"

namespace widgets {
namespace {

const QColor kBackground(224, 210, 194);

bool SameWord(const engine::KwicProperty& a, const engine::KwicProperty& b) {
    return a == b && a.Flags() == b.Flags() && a.Phrase() == b.Phrase() && a.Head() == b.Head() &&
           a.Relation() == b.Relation();
}

// Without a corpus the rows name the attributes in their order; with one, the attributes that it has.
QString RowName(const engine::Corpus* corpus, int row) {
    if (!corpus) return engine::AttributeName(row);
    if (!std::cmp_less(row, corpus->attributes.size())) return {};
    const int attribute = *std::next(corpus->attributes.begin(), row);
    return attribute >= 0 && attribute < engine::kAttributeCount ? engine::AttributeName(attribute) : QString();
}

}  // namespace

CPropertyGuideBar::CPropertyGuideBar(QWidget* parent) : QDockWidget(QStringLiteral("Guide"), parent) {
    setObjectName(QStringLiteral("GuideBar"));
    list_ = new QTableWidget(kRows, 2, this);
    list_->setObjectName(IdName(ids::kGuideList));
    list_->setHorizontalHeaderLabels({QStringLiteral("Attribute"), QStringLiteral("Value")});
    list_->setColumnWidth(0, 100);
    list_->setColumnWidth(1, 150);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    QPalette colours = list_->palette();
    colours.setColor(QPalette::Base, kBackground);
    list_->setPalette(colours);
    setWidget(list_);
    SetAttributes(nullptr);
}

void CPropertyGuideBar::SetAttributes(const engine::Corpus* corpus) {
    for (int row = 0; row < kRows; ++row) SetRow(row, RowName(corpus, row));
}

void CPropertyGuideBar::SetRow(int row, const QString& attribute) {
    list_->setItem(row, 0, new QTableWidgetItem(attribute));
    list_->setItem(row, 1, new QTableWidgetItem);
}

void CPropertyGuideBar::ShowWord(const engine::KwicProperty& word, bool onlyIfNew) {
    if (onlyIfNew && shown_ && SameWord(*shown_, word)) return;
    shown_ = word;
    for (int row = 0; row < kRows; ++row) {
        const int attribute = engine::GetAttributeIndex(list_->item(row, 0)->text());
        if (attribute >= 0) list_->item(row, 1)->setText(word.GetValue(attribute));
    }
}

}  // namespace widgets
