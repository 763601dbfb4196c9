#include "engine/model/WordRecordScan.h"

#include <string_view>

#include "engine/model/AttributeNames.h"

namespace engine {
namespace {

// The classic locale's: blank, and tab to carriage return.
bool IsWhitespace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void SkipWhitespace(const char*& p, const char* end) {
    while (p != end && IsWhitespace(*p)) ++p;
}

// A decimal of at most nine digits, which always fits, with an optional "-"; a "+" or a longer number is left to
// the reader token by token.
bool ScanNumber(const char*& p, const char* end, std::int32_t& number) {
    SkipWhitespace(p, end);
    const bool negative = p != end && *p == '-';
    const char* digits = negative ? p + 1 : p;
    const char* q = digits;
    std::int32_t value = 0;
    const auto isDigit = [&](const char* at) { return at != end && *at >= '0' && *at <= '9'; };
    // The tenth digit is only looked at, never added, since it could overflow.
    while (isDigit(q) && q - digits < 9) value = value * 10 + (*q++ - '0');
    if (q == digits || isDigit(q)) return false;
    number = negative ? -value : value;
    p = q;
    return true;
}

bool ScanCloseParen(const char*& p, const char* end) {
    SkipWhitespace(p, end);
    if (p == end || *p != ')') return false;
    ++p;
    return true;
}

}  // namespace

bool WordRecordScan::Scan(std::string_view input) {
    const char* const begin = input.data();
    const char* const end = begin + input.size();
    const char* p = begin;
    // Before a value only blanks are skipped, and a value runs to the next quote.
    for (int i = 0; i < kAttributeCount; ++i) {
        while (p != end && *p == ' ') ++p;
        if (p == end || *p != '"') return false;
        const std::string_view rest(p + 1, end);
        const std::size_t close = rest.find('"');
        if (close == std::string_view::npos) return false;
        p = rest.data() + close + 1;
    }
    values = std::string_view(begin, p);
    if (!ScanNumber(p, end, flags)) return false;
    const char* afterFlags = p;
    full = !ScanCloseParen(afterFlags, end);
    if (full) {
        if (!ScanNumber(p, end, phrase) || !ScanNumber(p, end, third)) return false;
        // The head is an atom: after blanks, up to a blank, a tab or ")", or up to a quote, which it consumes.
        while (p != end && *p == ' ') ++p;
        const char* atom = p;
        while (p != end && *p != ' ' && *p != '\t' && *p != ')' && *p != '"') ++p;
        head = std::string_view(atom, p);
        if (p != end && *p == '"') ++p;
        if (!ScanCloseParen(p, end)) return false;
    } else {
        p = afterFlags;
    }
    length = static_cast<std::size_t>(p - begin);
    return true;
}

}  // namespace engine
