#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "engine/model/KwicItem.h"
#include "system/ForeignWindow.h"

namespace system_test {

// Tavik as a process of its own, driven as a user would through the X server: keys to its menus and fields, clicks
// on its list. What it shows is read from the screen, and its hits from what it copies to the clipboard.
class TavikWindow {
public:
    TavikWindow();
    // A Tavik that a failed step left running goes with the test.
    ~TavikWindow();
    TavikWindow(const TavikWindow&) = delete;
    TavikWindow& operator=(const TavikWindow&) = delete;

    // Starts the program with this process's environment and waits for its main window.
    bool Start(const QStringList& arguments);
    const ForeignWindow& Window() const { return window_; }

    // The keyboard goes where the pointer is: to the main window by a click on the list, below any rows.
    bool TakeKeyboard() const;
    // Sends the keys and waits until the window's picture changes, as when a menu opens or a page is shown.
    bool Press(const QStringList& keys) const;
    // The menus of the menu bar, in their order.
    enum Menu { File, Edit, Search, View, Tree, Tools };
    // Opens a menu of the menu bar and waits until it shows. Alt with a menu's own key may reach a button of the
    // page shown, which shares it; so File opens, and the arrow keys move on to the menu asked for.
    bool OpenMenu(Menu menu) const;
    void Keys(const QStringList& keys) const { window_.Keys(keys); }

    // A right click on the list at this point, and the keys that pick an item of the menu that it opens: each but
    // the last waits until the menu shows what it did, as a key that items share moves between them.
    bool ChooseFromListMenu(QPoint at, const QStringList& keys) const;
    // The middle of a row of a list that shows all of its rows within this rectangle, as Rows finds them.
    static QPoint RowCentre(const QRect& rows, int count, int row);
    // Ctrl+Tab from the window in front to the worksheet, until its Begin Search is enabled again.
    bool WorksheetInFront() const;

    // Edit, Delete All, until the list shows no row.
    bool DeleteAll() const;
    // A string search into the empty list from the String page, until its answer has ended.
    bool SearchString(const QString& text) const;
    // Waits until a search that was started into the empty list has ended: its rows show, and Begin Search is
    // enabled again, which it is not while an answer comes in.
    bool AnswerEnded() const;
    // Every row of the list, as Select All and Copy put them on the clipboard; the list has the keyboard afterwards.
    std::vector<std::unique_ptr<engine::KwicItem>> CopyAll() const;
    // The rows of the list on the screen; empty when it shows none.
    static QRect Rows(const QImage& image);

    // The word count of the Tag page into a new grid, from the Search menu, saved as CSV through the grid's own Save As
    // and its file dialog; false when a step does not happen.
    bool CountWordsInto(const QString& path) const;
    // Where the window shows this picture whole, in the band of its tool bars; null when it does not.
    QPoint FindIcon(const QImage& icon) const;
    static QImage Icon(const QString& path);

    // Waits until the program has ended.
    bool Ended(int timeoutMs) const { return window_.Ended(timeoutMs); }

private:
    bool SearchEnabled(const QImage& image) const;
    static QPoint FindIcon(const QImage& image, const QImage& icon);

    QProcess process_;
    ForeignWindow window_;
    QImage searchIcon_;
};

}  // namespace system_test
