#include "quillo/CTabView.h"

#include "engine/model/AttributeNames.h"
#include "quillo/CBaseFormView.h"

namespace quillo {

CTabView::CTabView(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("59648"));
    setDocumentMode(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

CBaseFormView* CTabView::AddTree(WordNode tree) {
    const QString label = tree.word.GetValue(engine::Morph);
    auto* page = new CBaseFormView(std::move(tree), this);
    page->setObjectName(QStringLiteral("1000"));
    pages_.push_back(page);
    setCurrentIndex(addTab(page, label));
    return page;
}

CBaseFormView* CTabView::CurrentPage() const {
    return qobject_cast<CBaseFormView*>(currentWidget());
}

}  // namespace quillo
