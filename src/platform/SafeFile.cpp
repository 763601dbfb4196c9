/*
 * Both overloads write to QSaveFile's temporary file, which takes the target's name only at
 * commit.
 */
#include "platform/SafeFile.h"

#include <QSaveFile>

namespace platform {

bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error) {
    QSaveFile file(path);
    const auto fail = [&] {
        // The text is copied before cancelWriting, which sets an error of its own.
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail();
    if (!write(file) || file.error() != QFileDevice::NoError) return fail();
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool SaveFile(const QString& path, const QByteArray& bytes, QString* error) {
    // A short write is a failure: 7 bytes taken of 10 returns false.
    return SaveFile(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error);
}

}  // namespace platform
