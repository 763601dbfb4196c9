#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace system_test {

// A window of another process on this display, found by its title and driven as a user would, through xdotool:
// the pointer and the keys go through the X server, and what the window shows is read back from the screen.
class ForeignWindow {
public:
    // Waits until a visible window has exactly this title; false when none appears within the time.
    bool Find(const QString& title, int timeoutMs);

    // Waits until a visible window with this title appears that is none of `besides`, such as a message of a
    // program whose windows all bear its name; false when none appears within the time.
    bool FindAnother(const QString& title, const QStringList& besides, int timeoutMs);
    // The visible windows with exactly this title now.
    static QStringList Visible(const QString& title);

    // The visible windows of this window's process now, its menus among them.
    QStringList VisibleOfProcess() const;

    unsigned long Id() const { return id_; }
    int Pid() const { return pid_; }
    // What the window shows now, in its own pixels.
    QImage Grab() const;
    void Click(QPoint at, int button = 1) const;
    // A left click with a modifier such as "ctrl" held down, as to add a row to a selection.
    void ClickWith(const QString& modifier, QPoint at) const;
    // Presses the left button at `from`, moves by way of the midpoint to `to` and lets go there.
    void Drag(QPoint from, QPoint to) const;
    // Moves the pointer without a click.
    void Move(QPoint to) const;
    // Keys as xdotool names them, such as "f" or "Return", to the window that has the keyboard.
    void Keys(const QStringList& keys) const;
    // A modifier such as "alt" held down and a key pressed with it; the modifier stays down until Release lets it
    // go, for a chord that opens a window which must have the keyboard before the modifier is let go.
    void Hold(const QString& modifier, const QString& key) const;
    void Release(const QString& key) const;
    // Gives the window the keyboard, as a window manager does on a click; with none, a window that a dialog gave
    // the keyboard back to when it closed may not get it by a click alone.
    void Focus() const;
    // Waits until the window has the keyboard, as a window that has just opened takes it a moment later; keys sent
    // before then go elsewhere.
    bool HasKeyboard(int timeoutMs) const;
    // Waits until the window's process has ended; false when it still runs after the time.
    bool Ended(int timeoutMs) const;
    // Text typed character by character, as by the keyboard, to the window that has it. Text beyond ASCII, which
    // the keyboard map has no keys for, is pasted: typed, each such character would go through a key mapped to it
    // for a moment, and a busy program may read the map only once it holds another character, and so get that or
    // none. False when a paste showed nothing within the time.
    [[nodiscard]] bool Type(const QString& text, int timeoutMs = 30000) const;

private:
    // Text put on this process's clipboard and pasted with Ctrl+V. This process answers the paste, so it runs its
    // events until the window shows a change.
    bool Paste(const QString& text, int timeoutMs) const;
    static QString Xdotool(const QStringList& arguments, int timeoutMs = 30000);

    unsigned long id_ = 0;
    int pid_ = 0;
};

}  // namespace system_test
