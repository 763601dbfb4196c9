#pragma once

#include <QMainWindow>

#include "widgets/Ids.h"

namespace zenko {

class CZenkoDocGrid;
class CZenkoViewGrid;

// The window of a grid: its view, and the grid's own commands in a tool bar of its own. Closing asks to save when
// the document is modified, which only "General.SaveGridOnClose" lets it be.
class CChildFrameGrid : public QMainWindow {
    Q_OBJECT

public:
    explicit CChildFrameGrid(QWidget* parent = nullptr);

    CZenkoDocGrid* Document() const { return document_; }
    CZenkoViewGrid* View() const { return view_; }
    QAction* Action(const QString& id) const;
    QAction* Action(int id) const { return Action(widgets::IdName(id)); }
    QList<QAction*> Actions() const { return actions_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CZenkoDocGrid* document_;
    CZenkoViewGrid* view_;
    QList<QAction*> actions_;
};

}  // namespace zenko
