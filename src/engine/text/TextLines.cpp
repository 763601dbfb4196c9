/*
 * Reads a size-limited file and decodes it before splitting, so that line feeds are sought among
 * characters, not bytes.
 */
#include "engine/text/TextLines.h"

#include "engine/text/RegularFile.h"

namespace engine {

std::optional<QStringList> ReadTextLines(const QString& path, const Encoding& encoding, QString* error) {
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kTextFileLimit, error);
    if (!bytes) return std::nullopt;
    return DecodeTextLines(std::string_view(bytes->cbegin(), bytes->cend()), encoding);
}

QStringList DecodeTextLines(std::string_view bytes, const Encoding& encoding) {
    QStringList lines = encoding.Decode(bytes).split(u'\n');
    // "a\nb\n" splits into three entries and keeps two; "a\n\n" keeps its blank second line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

}  // namespace engine
