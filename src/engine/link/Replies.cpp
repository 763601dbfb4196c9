/*
 * Parses reply payloads into small values. A caller picks the reader by Letter and hands it what
 * Payload returns; the reader then walks the list once, from left to right. The helpers Number and
 * Text throw when the expected item is not there, so no half-filled result reaches the caller.
 */
#include "engine/link/Replies.h"

#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"

namespace engine::replies {
namespace {

// The position is taken before the read, so that the exception points at the start of the bad item
// and not at where the reader stopped.
long long Number(StreamReader& reader) {
    const std::int32_t position = reader.Position();
    long long number = 0;
    if (reader.ReadNumber(number).Failed()) throw ListFormatException(position, QStringLiteral("Number expected."));
    return number;
}

// Checks for the opening quote itself, so an unquoted word is refused before ReadString sees it.
QString Text(StreamReader& reader) {
    if (!reader.PeekIs('"')) throw ListFormatException(reader.Position(), QStringLiteral("String expected."));
    QString text;
    reader.ReadString(text);
    return text;
}

// "(a b)": two numbers in parentheses.
std::pair<long long, long long> Pair(std::string_view payload, const Encoding& encoding) {
    StreamReader reader(payload, encoding);
    reader.ReadOpenParen();
    const long long first = Number(reader);
    const long long second = Number(reader);
    reader.ReadCloseParen();
    return {first, second};
}

}  // namespace

// With "I " the letter is 'I' though Payload is empty; a single "I" gives 0.
char Letter(std::string_view line) {
    return line.size() >= 2 ? line[0] : '\0';
}

std::string_view Payload(std::string_view line) {
    return line.size() > 2 ? line.substr(2) : std::string_view();
}

CorpusSize ReadCorpusSize(std::string_view payload, const Encoding& encoding) {
    const auto [words, distinct] = Pair(payload, encoding);
    return {words, distinct};
}

HitCount ReadHitCount(std::string_view payload, const Encoding& encoding) {
    const auto [records, hits] = Pair(payload, encoding);
    return {records, hits};
}

NameEntry ReadNameEntry(std::string_view payload, const Encoding& encoding) {
    StreamReader reader(payload, encoding);
    reader.ReadOpenParen();
    NameEntry entry;
    entry.id = Number(reader);
    entry.name = Text(reader);
    reader.ReadCloseParen();
    return entry;
}

QString ReadInformation(std::string_view payload, const Encoding& encoding) {
    StreamReader reader(payload, encoding);
    return Text(reader);
}

WordCount ReadWordCount(std::string_view payload, const Encoding& encoding) {
    StreamReader reader(payload, encoding);
    WordCount row;
    reader.ReadOpenParen();
    for (QString& value : row.values) value = Text(reader);
    reader.ReadCloseParen();
    // The count stands after the closing parenthesis, so it must be read last: seven strings in
    // parentheses followed by 12 give count 12.
    row.count = Number(reader);
    return row;
}

std::array<QString, 5> ReadContext(std::string_view payload, const Encoding& encoding) {
    StreamReader reader(payload, encoding);
    std::array<QString, 5> texts;
    reader.ReadOpenParen();
    for (QString& text : texts) text = Text(reader);
    reader.ReadCloseParen();
    return texts;
}

long long ReadCount(std::string_view payload, const Encoding& encoding) {
    StreamReader reader(payload, encoding);
    return Number(reader);
}

}  // namespace engine::replies
