#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace test {

// The test's stand-in for an outside program, found under the given name on PATH while this lives. It records the
// arguments that it was started with.
class Recorder {
public:
    explicit Recorder(const QString& name);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The arguments of the last start; empty before one.
    QStringList Arguments() const;
    // The working folder of the last start; empty before one.
    QString WorkingFolder() const;
    // The next starts exit with this code, or wait until their input ends.
    void ExitWith(int code);
    void WaitForInput(bool wait);
    QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray path_;
    QString record_;
};

}  // namespace test
