/*
 * Keeps one menu object for its whole life and rebuilds its entries from the area's window list
 * whenever it is about to show. Each window entry activates its window through the area. Tile
 * collects the windows that are not minimized with their smallest sizes, and leaves the layout
 * itself to TileRects.
 */
#include "zenko/app/WindowMenu.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "platform/Positions.h"
#include "zenko/app/TileGeometry.h"

namespace zenko {
namespace {

// The number that the first nine windows are chosen by from the keyboard.
QString EntryText(int index, QString title) {
    // A single ampersand would mark a shortcut letter and vanish from the text. The title "R&D" at
    // index 0 becomes "&1 R&&D".
    title.replace(u'&', QStringLiteral("&&"));
    return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(title) : title;
}

}  // namespace

WindowMenu::WindowMenu(QMdiArea& area, QWidget* parent)
    : QObject(parent), area_(area), menu_(new QMenu(QStringLiteral("&Window"), parent)) {
    menu_->setObjectName(QStringLiteral("WindowMenu"));
    connect(menu_, &QMenu::aboutToShow, this, &WindowMenu::Fill);
    // Filled once here so that the menu has its commands before it is first opened.
    Fill();
}

void WindowMenu::Fill() {
    menu_->clear();
    menu_->addAction(QStringLiteral("&Cascade"), &area_, &QMdiArea::cascadeSubWindows);
    menu_->addAction(QStringLiteral("&Tile"), this, &WindowMenu::Tile);
    const QList<QMdiSubWindow*> windows = area_.subWindowList();
    if (windows.isEmpty()) return;
    menu_->addSeparator();
    auto* group = new QActionGroup(menu_);
    for (int i = 0; i < platform::IntSize(windows); ++i) {
        QMdiSubWindow* window = windows[i];
        QAction* entry = menu_->addAction(EntryText(i, window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == area_.activeSubWindow());
        group->addAction(entry);
        // The entry can outlive its window until the next Fill. The QPointer turns null when the
        // window is destroyed, and the entry then does nothing.
        connect(entry, &QAction::triggered, &area_, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window) area_.setActiveSubWindow(window);
        });
    }
}

void WindowMenu::Tile() {
    QList<QMdiSubWindow*> windows;
    QList<QSize> minimums;
    for (QMdiSubWindow* window : area_.subWindowList()) {
        // Minimized windows take no cell and stay as they are, while a maximized one is restored
        // first so that it can take the geometry of its cell.
        if (window->isMinimized()) continue;
        if (window->isMaximized()) window->showNormal();
        windows << window;
        // Takes the larger of the hint and the explicit minimum, separately for width and height.
        minimums << window->minimumSizeHint().expandedTo(window->minimumSize());
    }
    const QList<QRect> rects = TileRects(minimums, area_.viewport()->rect());
    for (qsizetype i = 0; i < windows.size(); ++i) windows[i]->setGeometry(rects[i]);
}

}  // namespace zenko
