#include "support/ChildProcesses.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace test {

std::vector<int> RunningChildren(const QString& program) {
    return RunningChildren(program, getpid());
}

std::vector<int> RunningChildren(const QString& program, int parent) {
    const QByteArray name = '(' + program.toUtf8();
    std::vector<int> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // The program's name stands in brackets, and may itself hold a bracket or a space.
        const qsizetype close = text.lastIndexOf(')');
        if (close < 0 || !text.left(close).contains(name)) continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        // A zombie has ended and waits for its parent; it runs no more.
        if (fields.size() > 1 && fields[1].toLongLong() == parent && fields[0] != "Z")
            children.push_back(entry.toInt());
    }
    return children;
}

}  // namespace test
