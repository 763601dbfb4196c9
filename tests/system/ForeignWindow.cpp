#include "system/ForeignWindow.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

namespace system_test {

QString ForeignWindow::Xdotool(const QStringList& arguments, int timeoutMs) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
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

bool ForeignWindow::Find(const QString& title, int timeoutMs) {
    const QString found = Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)},
                                  timeoutMs);
    id_ = found.section(u'\n', 0, 0).toULong();
    if (id_ == 0) return false;
    pid_ = Xdotool({QStringLiteral("getwindowpid"), QString::number(id_)}).toInt();
    return pid_ > 0;
}

QImage ForeignWindow::Grab() const {
    return QGuiApplication::primaryScreen()->grabWindow(id_).toImage().convertToFormat(QImage::Format_RGB32);
}

void ForeignWindow::Click(QPoint at, int button) const {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(id_), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

void ForeignWindow::Drag(QPoint from, QPoint to) const {
    const QString window = QString::number(id_);
    const QPoint middle = (from + to) / 2;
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

}  // namespace system_test
