/*
 * Gives a tree a heap address that stays fixed and hands the structure window a plain pointer to
 * it.
 */
#include "quillo/CBaseFormView.h"

#include "quillo/CStructure.h"

namespace quillo {

CBaseFormView::CBaseFormView(WordNode tree, QWidget* parent)
    : QScrollArea(parent), tree_(std::make_unique<WordNode>(std::move(tree))), structure_(new CStructure) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(CStructure::kBackground));
    setPalette(colours);
    setBackgroundRole(QPalette::Window);
    // The structure window sets its own size from the tree's extent.
    setWidgetResizable(false);
    setWidget(structure_);
    structure_->SetRoot(tree_.get());
}

CBaseFormView::~CBaseFormView() = default;

}  // namespace quillo
