/*
 * Drives another process's window by running the xdotool program for each action and reading the
 * screen back as images. Find or FindAnother has to succeed first: it fills id_ and pid_, which
 * the pointer, focus, grab and process calls then use, while keys go to whichever window has the
 * keyboard. Waits on a condition poll through QTest::qWaitFor, which runs this process's events
 * between checks; a running xdotool blocks them.
 */
#include "system/ForeignWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace system_test {

QString ForeignWindow::Xdotool(const QStringList& arguments, int timeoutMs) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool could not be started. The failure is recorded without leaving the
    // test, since a fatal assertion needs a void function, so callers go on with an empty string,
    // which converts to 0 as a number.
    if (!xdotool.waitForFinished(timeoutMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        ADD_FAILURE() << "xdotool " << arguments.join(u' ').toStdString() << " did not end";
        return {};
    }
    EXPECT_EQ(xdotool.exitCode(), 0) << "xdotool " << arguments.join(u' ').toStdString() << ": "
                                     << xdotool.readAllStandardError().toStdString();
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The wait runs this process's events, so that a window that this process opens on an answer can open meanwhile.
bool ForeignWindow::Find(const QString& title, int timeoutMs) {
    return FindAnother(title, {}, timeoutMs);
}

// Runs its own QProcess instead of Xdotool, which would record a test failure for the nonzero exit
// of each poll that finds nothing yet.
QStringList ForeignWindow::Visible(const QString& title) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
    // None found ends with 1 and no output; so does a window that goes while xdotool looks at it.
    if (!xdotool.waitForFinished(30000)) return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList ForeignWindow::VisibleOfProcess() const {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--pid"), QString::number(pid_)});
    if (!xdotool.waitForFinished(30000)) return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool ForeignWindow::FindAnother(const QString& title, const QStringList& besides, int timeoutMs) {
    QString found;
    const bool appeared = QTest::qWaitFor(
        [&] {
            // With several new matches the last one listed wins.
            for (const QString& id : Visible(title))
                if (!besides.contains(id)) found = id;
            return !found.isEmpty();
        },
        timeoutMs);
    // An empty string converts to 0, so a search that times out clears id_ but leaves pid_ as it
    // was.
    id_ = found.toULong();
    if (!appeared || id_ == 0) return false;
    pid_ = Xdotool({QStringLiteral("getwindowpid"), QString::number(id_)}).toInt();
    return pid_ > 0;
}

QImage ForeignWindow::Grab() const {
    // One fixed format lets callers compare whole images, and single pixels with opaque qRgb
    // values.
    return QGuiApplication::primaryScreen()->grabWindow(id_).toImage().convertToFormat(QImage::Format_RGB32);
}

void ForeignWindow::Click(QPoint at, int button) const {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(id_), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

void ForeignWindow::ClickWith(const QString& modifier, QPoint at) const {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(id_), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("keydown"), modifier, QStringLiteral("click"), QStringLiteral("1"),
             QStringLiteral("keyup"), modifier});
}

void ForeignWindow::Drag(QPoint from, QPoint to) const {
    const QString window = QString::number(id_);
    const QPoint middle = (from + to) / 2;
    // A single xdotool run carries the whole gesture, which keeps its steps in order. From (10,
    // 10) to (30, 20) the pointer passes (20, 15) with the button down, so there is motion before
    // the end point is reached.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(from.x()),
             QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
             QStringLiteral("--window"), window, QString::number(middle.x()), QString::number(middle.y()),
             QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(to.x()),
             QString::number(to.y()), QStringLiteral("mouseup"), QStringLiteral("1")});
}

void ForeignWindow::Move(QPoint to) const {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(id_), QString::number(to.x()),
             QString::number(to.y())});
}

void ForeignWindow::Keys(const QStringList& keys) const {
    Xdotool(QStringList{QStringLiteral("key")} + keys);
}

void ForeignWindow::Hold(const QString& modifier, const QString& key) const {
    Xdotool({QStringLiteral("keydown"), modifier, QStringLiteral("key"), key});
}

void ForeignWindow::Release(const QString& key) const {
    Xdotool({QStringLiteral("keyup"), key});
}

void ForeignWindow::Focus() const {
    Xdotool({QStringLiteral("windowfocus"), QString::number(id_)});
}

bool ForeignWindow::HasKeyboard(int timeoutMs) const {
    // Each poll goes through Xdotool, so a nonzero exit counts as a test failure even if a later
    // poll succeeds.
    return QTest::qWaitFor([&] { return Xdotool({QStringLiteral("getwindowfocus")}).toULong() == id_; }, timeoutMs);
}

// On the process's descriptor, which becomes readable when the process ends.
bool ForeignWindow::Ended(int timeoutMs) const {
    // A pidfd can watch a process that is not a child of this one, which waitpid cannot.
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    // Opening fails for a process that no longer exists; signal 0, which only probes, then fails
    // too and the answer is true at once.
    if (descriptor < 0) return ::kill(pid_, 0) != 0;
    QSocketNotifier notifier(descriptor, QSocketNotifier::Read);
    QSignalSpy ended(&notifier, &QSocketNotifier::activated);
    const bool gone = ended.wait(timeoutMs);
    ::close(descriptor);
    return gone;
}

bool ForeignWindow::Type(const QString& text, int timeoutMs) const {
    // Printable ASCII is 0x20 to 0x7e, so a single tab, newline or é (0xe9) sends the whole text
    // through Paste.
    const bool keyed =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    if (!keyed) return Paste(text, timeoutMs);
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    return true;
}

bool ForeignWindow::Paste(const QString& text, int timeoutMs) const {
    QGuiApplication::clipboard()->setText(text);
    // Taken before the keys go out: a later picture might already hold the pasted text, and the
    // wait would then see no change.
    const QImage before = Grab();
    Keys({QStringLiteral("ctrl+v")});
    return QTest::qWaitFor([&] { return Grab() != before; }, timeoutMs);
}

}  // namespace system_test
