/*
 * Reads a bounded regular file whole, converts its bytes to UTF-16 with an ICU converter and cuts
 * the text into lines. ReadLines checks the kind and size before it opens the file, then passes
 * the bytes through Decode to SplitLines.
 */
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <unicode/ucnv.h>

namespace platform {
namespace {

std::optional<QString> Decode(const QByteArray& bytes, const char* encoding, QString* error) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(encoding, &status);
    if (U_FAILURE(status)) {
        if (error) *error = QStringLiteral("Unknown encoding: %1").arg(QString::fromUtf8(encoding));
        return std::nullopt;
    }
    // Each byte gets room for two UTF-16 units, with one more for the terminator, so 3 bytes get 7
    // units. Text that needs more ends as an ICU overflow error.
    QString text(bytes.size() * 2 + 1, Qt::Uninitialized);
    const int32_t length =
        ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                      bytes.constData(), static_cast<int32_t>(bytes.size()), &status);
    // Closed before the status is looked at, so that both ways out release the converter.
    ucnv_close(converter);
    if (U_FAILURE(status)) {
        if (error) *error = QString::fromUtf8(u_errorName(status));
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

}  // namespace

std::optional<QStringList> TextFile::ReadLines(const QString& path, const char* encoding, QString* error) {
    // Nothing but a regular file is opened: a device could fill the memory and a FIFO block for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error) *error = QStringLiteral("It is not a regular file.");
        return std::nullopt;
    }
    if (info.size() > kSizeLimit) {
        if (error) *error = QStringLiteral("It is larger than %1 MB.").arg(kSizeLimit >> 20);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    const std::optional<QString> text = Decode(bytes, encoding, error);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

QStringList TextFile::SplitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    // Splitting "a\nb\n" gives a, b and an empty piece, which is dropped; "a\n\n" keeps one empty
    // line, and empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

}  // namespace platform
