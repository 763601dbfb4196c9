#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace engine {

// Upper bounds for the files a user points at. A worksheet of ten million words takes about a gigabyte.
inline constexpr std::int64_t kTextFileLimit = std::int64_t(64) << 20;
inline constexpr std::int64_t kWorksheetLimit = std::int64_t(8) << 30;

// The bytes of a regular file of at most `limit` bytes. A device, a FIFO or a folder is never read, so that it can
// neither block nor flood the program; for those, for a larger file and for a failed read the result is null and
// `error` (when given) says why.
std::optional<QByteArray> ReadRegularFile(const QString& path, std::int64_t limit, QString* error = nullptr);

}  // namespace engine
