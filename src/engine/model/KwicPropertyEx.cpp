#include "engine/model/KwicPropertyEx.h"

namespace engine {
namespace {

// A bound on each match, so that a pathological expression holds up painting once instead of stopping it: in the
// regular expression engine's steps, of the order of a millisecond each, and in time, since a step of a pattern with
// hundreds of quantifiers takes far longer (twenty steps took 60 ms).
constexpr int32_t kMatchSteps = 20;
constexpr std::chrono::milliseconds kMatchTime{2};

// "*" stands for any run: every "*" that follows no "." gets one.
QString WildcardsToExpression(const QString& value) {
    QString pattern;
    pattern.reserve(value.size() + 4);
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'*' && (i == 0 || value[i - 1] != u'.')) pattern += u'.';
        pattern += value[i];
    }
    return pattern;
}

icu::UnicodeString Alias(const QString& text) {
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

}  // namespace

KwicPropertyEx::KwicPropertyEx(const KwicPropertyEx& other)
    : KwicProperty(other), regex_(other.regex_), caseSensitive_(other.caseSensitive_) {
    for (int i = 0; i < kAttributeCount; ++i) Compile(i);
}

KwicPropertyEx& KwicPropertyEx::operator=(const KwicPropertyEx& other) {
    if (this != &other) *this = KwicPropertyEx(other);
    return *this;
}

void KwicPropertyEx::Clear() {
    KwicProperty::Clear();
    regex_.fill(false);
    caseSensitive_.fill(true);
    broken_.fill(false);
    for (auto& deadline : deadlines_) deadline.reset();
    for (auto& matcher : matchers_) matcher.reset();
}

StreamReader& KwicPropertyEx::Read(StreamReader& reader) {
    Clear();
    const bool quote = reader.Quote();
    for (int item = 0; item < kAttributeCount && reader.PeekIs('('); ++item) ReadItem(reader);
    reader.SetQuote(quote);
    return reader;
}

// "(" two numbers (the place of the box that wrote it, unused here), the attribute, its value, options, ")".
void KwicPropertyEx::ReadItem(StreamReader& reader) {
    reader.ReadOpenParen();
    std::int32_t unused = 0;
    reader.ReadNumber(unused).ReadNumber(unused);
    QString name;
    QString value;
    reader.SetQuote(false);
    reader.ReadString(name);
    reader.SetQuote(true);
    reader.ReadString(value);
    const int attribute = GetAttributeIndex(name);
    if (attribute >= 0) SetValue(attribute, value);
    while (reader.PeekIs('(')) {
        QString option;
        std::int32_t on = 0;
        reader.ReadOpenParen().SetQuote(false);
        reader.ReadString(option).ReadNumber(on).ReadCloseParen();
        reader.SetQuote(true);
        if (attribute < 0 || on != 1) continue;
        if (option == u"UseRegExp") regex_[AttributeSlot(attribute)] = true;
        if (option == u"IgnoreCase") caseSensitive_[AttributeSlot(attribute)] = false;
    }
    reader.ReadCloseParen();
    if (attribute >= 0) Compile(attribute);
}

void KwicPropertyEx::Compile(int attribute) {
    const std::size_t slot = AttributeSlot(attribute);
    deadlines_[slot].reset();
    matchers_[slot].reset();
    broken_[slot] = false;
    if (!regex_[slot]) return;
    UErrorCode status = U_ZERO_ERROR;
    const QString expression = WildcardsToExpression(GetValue(attribute));
    const icu::UnicodeString pattern(reinterpret_cast<const UChar*>(expression.utf16()),
                                     static_cast<int32_t>(expression.size()));
    auto matcher = std::make_unique<icu::RegexMatcher>(pattern, 0, status);
    if (U_FAILURE(status)) {
        broken_[slot] = true;
        return;
    }
    deadlines_[slot] = std::make_unique<MatchDeadline>(*matcher, kMatchSteps, kMatchTime);
    matchers_[slot] = std::move(matcher);
}

bool KwicPropertyEx::Match(const KwicProperty& word) const {
    for (int i = 0; i < kAttributeCount; ++i) {
        const QString& condition = GetValue(i);
        if (condition.isEmpty()) continue;
        const std::size_t slot = AttributeSlot(i);
        if (broken_[slot]) return false;
        const QString& value = word.GetValue(i);
        if (!matchers_[slot]) {
            if (value != condition) return false;
            continue;
        }
        const icu::UnicodeString input = Alias(value);
        UErrorCode status = U_ZERO_ERROR;
        matchers_[slot]->reset(input);
        deadlines_[slot]->Start();
        if (!matchers_[slot]->matches(status) || U_FAILURE(status)) {
            // Every word painted would wait as long again.
            if (MatchDeadline::TookTooLong(status)) broken_[slot] = true;
            return false;
        }
    }
    return true;
}

}  // namespace engine
