#pragma once

#include <QTabWidget>

#include <vector>

#include "quillo/WordNode.h"

namespace quillo {

class CBaseFormView;

// The tabs, one a received tree, in the order received. A tab lives as long as the program.
class CTabView : public QTabWidget {
    Q_OBJECT

public:
    explicit CTabView(QWidget* parent = nullptr);

    // A new tab, labelled with the root's surface, selected; it starts at factors 1.0 and details on.
    CBaseFormView* AddTree(WordNode tree);
    const std::vector<CBaseFormView*>& Pages() const { return pages_; }
    CBaseFormView* CurrentPage() const;

private:
    std::vector<CBaseFormView*> pages_;
};

}  // namespace quillo
