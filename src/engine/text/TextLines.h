#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

#include "engine/text/Encoding.h"

namespace engine {

// A whole text file in the encoding, as lines ended by a line feed or by a carriage return and a line feed, each
// kept whole. Null when the file cannot be opened or read, or is not a regular file of a text file's size
// (ReadRegularFile); `error` (when given) says why.
std::optional<QStringList> ReadTextLines(const QString& path, const Encoding& encoding, QString* error = nullptr);
// The same lines from the file's bytes.
QStringList DecodeTextLines(std::string_view bytes, const Encoding& encoding);

}  // namespace engine
