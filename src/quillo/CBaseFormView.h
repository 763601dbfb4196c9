#pragma once

#include <QScrollArea>

#include <memory>

#include "quillo/WordNode.h"

namespace quillo {

class CStructure;

// One tab: a received tree, which it owns, in its structure window, with scroll bars when the tree is larger than
// the page.
class CBaseFormView : public QScrollArea {
    Q_OBJECT

public:
    CBaseFormView(WordNode tree, QWidget* parent = nullptr);
    ~CBaseFormView() override;

    CStructure* Structure() const { return structure_; }
    const WordNode& Tree() const { return *tree_; }

private:
    std::unique_ptr<WordNode> tree_;  // a fixed place, since the structure window points into it
    CStructure* structure_;
};

}  // namespace quillo
