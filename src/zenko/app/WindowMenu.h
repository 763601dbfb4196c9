#pragma once

#include <QObject>

class QMdiArea;
class QMenu;
class QWidget;

namespace zenko {

// The Window menu: Cascade, Tile, and the open windows by their titles, the active one checked; choosing one
// brings it to the front. The list is made each time the menu opens, so that it follows every title.
class WindowMenu : public QObject {
    Q_OBJECT

public:
    WindowMenu(QMdiArea& area, QWidget* parent);

    QMenu* Menu() const { return menu_; }
    // Side by side within the area, none of them off its edges.
    void Tile();

private:
    void Fill();

    QMdiArea& area_;
    QMenu* menu_;
};

}  // namespace zenko
