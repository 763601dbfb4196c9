#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A whole text file in a named encoding (an ICU converter name), as lines ended by a line feed or by a carriage
// return and a line feed, each kept whole however long. A last line without its end is a line too.
class TextFile {
public:
    // The largest file read, far beyond any definition or list.
    static constexpr qint64 kSizeLimit = qint64(64) << 20;

    // Null when the file cannot be read, is no regular file of at most kSizeLimit bytes, or the encoding is unknown;
    // `error` (when given) says which.
    static std::optional<QStringList> ReadLines(const QString& path, const char* encoding, QString* error = nullptr);
    static QStringList SplitLines(const QString& text);
};

}  // namespace platform
