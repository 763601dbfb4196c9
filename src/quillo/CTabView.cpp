/*
 * Creates a page for each tree and keeps the pages in a list as well, so that the frame can reach
 * them all; the tab widget owns them.
 */
#include "quillo/CTabView.h"

#include "engine/model/AttributeNames.h"
#include "quillo/CBaseFormView.h"
#include "quillo/Ids.h"

namespace quillo {

CTabView::CTabView(QWidget* parent) : QTabWidget(parent) {
    setObjectName(widgets::IdName(ids::kTabs));
    setDocumentMode(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

CBaseFormView* CTabView::AddTree(WordNode tree) {
    // Read before the tree is moved into the page.
    const QString label = tree.word.GetValue(engine::Morph);
    auto* page = new CBaseFormView(std::move(tree), this);
    page->setObjectName(widgets::IdName(ids::kTreePage));
    pages_.push_back(page);
    setCurrentIndex(addTab(page, label));
    return page;
}

CBaseFormView* CTabView::CurrentPage() const {
    return qobject_cast<CBaseFormView*>(currentWidget());
}

}  // namespace quillo
