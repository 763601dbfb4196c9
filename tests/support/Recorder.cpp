#include "support/Recorder.h"

#include <QDir>
#include <QFile>

#include "platform/ProgramPaths.h"

namespace test {

// The old PATH is kept for the destructor, so objects whose lives overlap must end in reverse
// order.
Recorder::Recorder(const QString& name) : path_(qgetenv("PATH")), record_(folder_.filePath("arguments")) {
    QFile::link(QDir(platform::ProgramFolder()).filePath("argument_recorder"), folder_.filePath(name));
    qputenv("PATH", QFile::encodeName(folder_.path()) + ':' + path_);
    qputenv("RECORDER_FILE", QFile::encodeName(record_));
    // An earlier Recorder's destructor does not clear these two.
    qunsetenv("RECORDER_EXIT");
    qunsetenv("RECORDER_WAIT");
}

Recorder::~Recorder() {
    qputenv("PATH", path_);
    qunsetenv("RECORDER_FILE");
}

QStringList Recorder::Arguments() const {
    QFile file(record_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList arguments;
    // Each argument ends with a zero byte: "a\0b\0" splits into a, b and an empty rest.
    for (const QByteArray& argument : file.readAll().split('\0')) arguments << QString::fromUtf8(argument);
    arguments.removeLast();  // after the last zero byte
    return arguments;
}

QString Recorder::WorkingFolder() const {
    QFile file(record_ + QStringLiteral(".folder"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void Recorder::ExitWith(int code) {
    qputenv("RECORDER_EXIT", QByteArray::number(code));
}

void Recorder::WaitForInput(bool wait) {
    if (wait) {
        qputenv("RECORDER_WAIT", "1");
    } else {
        qunsetenv("RECORDER_WAIT");
    }
}

}  // namespace test
