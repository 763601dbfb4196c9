#include "engine/text/StreamReader.h"

#include <charconv>

#include "engine/text/StreamWriter.h"

namespace engine {
namespace {

bool IsWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::int32_t StreamReader::Position() const {
    return failed_ || AtEnd() ? -1 : static_cast<std::int32_t>(position_);
}

void StreamReader::SkipWhitespace() {
    while (!AtEnd() && IsWhitespace(input_[position_])) ++position_;
}

bool StreamReader::PeekIs(char c) {
    if (failed_) return false;
    SkipWhitespace();
    return !AtEnd() && input_[position_] == c;
}

StreamReader& StreamReader::Expect(char c, const char* message) {
    if (PeekIs(c)) {
        ++position_;
        return *this;
    }
    throw ListFormatException(Position(), QString::fromLatin1(message));
}

bool StreamReader::ParseNumber(long long& number) {
    if (failed_) return false;
    SkipWhitespace();
    const char* start = input_.data() + position_;
    const char* end = input_.data() + input_.size();
    const char* begin = start;
    // Like a stream's extraction, a "+" may stand before the digits, but not before a "-".
    if (begin != end && *begin == '+' && begin + 1 != end && *(begin + 1) != '-') ++begin;
    const auto [next, error] = std::from_chars(begin, end, number);
    if (error != std::errc()) return false;
    position_ += static_cast<std::size_t>(next - start);
    return true;
}

// Only blanks are skipped before a token. A string runs from its opening quote to the next quote, whatever lies
// between; the bytes before an opening quote belong to it too. An atom ends before a blank, a tab or ")", and at a
// double quote, which it consumes.
std::string_view StreamReader::ReadToken() {
    if (failed_) return {};
    while (!AtEnd() && input_[position_] == ' ') ++position_;
    if (quote_) {
        std::size_t start = position_;
        const std::size_t open = input_.find('"', position_);
        if (open == std::string_view::npos) {
            position_ = input_.size();
            return input_.substr(start);
        }
        const std::size_t close = input_.find('"', open + 1);
        const std::size_t end = close == std::string_view::npos ? input_.size() : close;
        position_ = close == std::string_view::npos ? end : close + 1;
        if (open == start) return input_.substr(open + 1, end - open - 1);
        thread_local std::string joined;
        joined.assign(input_.substr(start, open - start)).append(input_.substr(open + 1, end - open - 1));
        return joined;
    }
    const std::size_t start = position_;
    while (!AtEnd()) {
        const char c = input_[position_];
        if (c == ' ' || c == '\t' || c == ')') break;
        if (c == '"') {
            ++position_;
            return input_.substr(start, position_ - 1 - start);
        }
        ++position_;
    }
    return input_.substr(start, position_ - start);
}

QString StreamReader::Decode(std::string_view token) const {
    const QString text = encoding_.Decode(token);
    return token.find('&') == std::string_view::npos ? text : UnescapeListText(text);
}

StreamReader& StreamReader::ReadString(QString& text) {
    text = Decode(ReadToken());
    return *this;
}

}  // namespace engine
