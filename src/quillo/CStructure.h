#pragma once

#include <QWidget>

#include "quillo/TreeDraw.h"

namespace quillo {

// The window that one tree is drawn in, sized to the whole tree so that its page can scroll to every part.
class CStructure : public QWidget {
    Q_OBJECT

public:
    // The background, 0xDCF5F5 as the settings write colours.
    static constexpr QRgb kBackground = qRgb(245, 245, 220);

    explicit CStructure(QWidget* parent = nullptr);

    // The root stays the caller's. The tree is laid out at once.
    void SetRoot(const WordNode* root);
    const WordNode* Root() const { return root_; }
    TreeDraw& Drawer() { return drawer_; }
    // Lays the tree out again after a change of the factors or the details, and takes the new extent.
    void Relayout();
    // The whole tree, also what is scrolled out of view, as SVG and PNG on the clipboard.
    void SnapToClipboard() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WordNode* root_ = nullptr;
    TreeDraw drawer_;
    QSize extent_;
};

}  // namespace quillo
