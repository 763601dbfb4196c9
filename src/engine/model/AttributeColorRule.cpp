/*
 * Keeps a colour rule as text plus a pattern compiled from it, and converts the rule to and from
 * one line of text. Parse and SetPatternText change only the text side, so Compile must follow
 * before Matches sees the new condition. Copying compiles as well, because the copy takes the text
 * and not the pattern.
 */
#include "engine/model/AttributeColorRule.h"

namespace engine {
namespace {

// Reading stops at the first character that is not a hexadecimal digit; no digit is 0.
std::uint32_t ParseHex(QStringView field) {
    std::uint32_t value = 0;
    for (const QChar c : field) {
        const char16_t u = c.unicode();
        int digit = 0;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'a' && u <= u'f') {
            digit = u - u'a' + 10;
        } else if (u >= u'A' && u <= u'F') {
            digit = u - u'A' + 10;
        } else {
            break;
        }
        // Moves the digits so far up by one place: "1F" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

QString Hex(std::uint32_t value) {
    return QString::number(value, 16).rightJustified(8, u'0');
}

}  // namespace

AttributeColorRule::AttributeColorRule(const AttributeColorRule& other)
    : patternText_(other.patternText_),
      enabled_(other.enabled_),
      textColour_(other.textColour_),
      backColour_(other.backColour_) {
    Compile();
}

AttributeColorRule& AttributeColorRule::operator=(const AttributeColorRule& other) {
    if (this == &other) return *this;
    patternText_ = other.patternText_;
    enabled_ = other.enabled_;
    textColour_ = other.textColour_;
    backColour_ = other.backColour_;
    Compile();
    return *this;
}

void AttributeColorRule::Reset() {
    patternText_.clear();
    pattern_.Clear();
    valid_ = true;
    enabled_ = false;
    textColour_ = 0;
    backColour_ = kDefaultBackColour;
}

void AttributeColorRule::Compile() {
    const std::string bytes = Encoding::Utf8().Encode(patternText_);
    StreamReader reader(bytes, Encoding::Utf8());
    reader.SetQuote(true);
    try {
        pattern_.Read(reader);
        valid_ = true;
    } catch (const ListFormatException&) {
        // The read may have stopped halfway, so valid_ keeps Matches away from whatever pattern_
        // holds now.
        valid_ = false;
    }
}

bool AttributeColorRule::Matches(const KwicProperty& word) const {
    return enabled_ && valid_ && pattern_.Match(word);
}

QString AttributeColorRule::Format() const {
    return QString(enabled_ ? u'1' : u'0') + u' ' + Hex(textColour_).toUpper() + u' ' + Hex(backColour_) + u' ' +
           patternText_;
}

// The columns are fixed: digit at 0, colours at 2 to 9 and 11 to 18, pattern from 20. "1 000000FF
// 00e6f0fa x" gives enabled, 0xFF, 0xE6F0FA and "x".
void AttributeColorRule::Parse(const QString& line) {
    QString text = line;
    if (text.endsWith(u'\n')) text.chop(1);
    enabled_ = text.startsWith(u'1');
    textColour_ = ParseHex(QStringView(text).mid(2, 8));
    backColour_ = ParseHex(QStringView(text).mid(11, 8));
    patternText_ = text.size() > 20 ? text.mid(20) : QString();
}

}  // namespace engine
