#pragma once

#include <QTextEdit>

namespace widgets {

// The context window's text: read-only, selectable, with Copy (Ctrl+C, Ctrl+Insert) and Copy All.
class CKwicContext : public QTextEdit {
public:
    explicit CKwicContext(QWidget* parent = nullptr);

    // Copies everything and leaves the caret at the end with nothing selected.
    void CopyAll();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* copy_;
    QAction* copyAll_;
};

}  // namespace widgets
