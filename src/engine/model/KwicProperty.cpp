#include "engine/model/KwicProperty.h"

#include <QStringList>

#include <charconv>
#include <utility>

#include "engine/model/WordCache.h"

namespace engine {
namespace {

const QSharedDataPointer<WordValues>& EmptyValues() {
    static const QSharedDataPointer<WordValues> empty(new WordValues);
    return empty;
}

// The head atom: its leading integer (none or below 1 is 0), and the character after its first "=", if any.
void ParseHead(std::string_view atom, std::int16_t& head, char& relation) {
    std::int32_t number = 0;
    std::from_chars(atom.data(), atom.data() + atom.size(), number);
    head = number < 1 || number > INT16_MAX ? std::int16_t{0} : static_cast<std::int16_t>(number);
    const std::size_t equals = atom.find('=');
    relation = equals != std::string_view::npos && equals + 1 < atom.size() ? atom[equals + 1] : ' ';
}

}  // namespace

KwicProperty::KwicProperty() : values_(EmptyValues()) {}

void KwicProperty::Clear() {
    values_ = EmptyValues();
}

bool KwicProperty::operator==(const KwicProperty& other) const {
    return values_ == other.values_ || std::as_const(values_)->values == std::as_const(other.values_)->values;
}

bool KwicProperty::operator<(const KwicProperty& other) const {
    if (values_ == other.values_) return false;
    for (int i = 0; i < kAttributeCount; ++i) {
        const int order = QStringView(GetValue(i)).compare(other.GetValue(i));
        if (order != 0) return order < 0;
    }
    return false;
}

StreamWriter& KwicProperty::Write(StreamWriter& writer) const {
    writer.Put('(').SetQuote(true);
    for (const QString& value : std::as_const(values_)->values) writer.WriteString(value).Put(' ');
    writer.SetQuote(false);
    writer.PutNumber(flags_).Put(' ').PutNumber(phrase_).Put(' ').PutNumber(third_).Put(' ').PutNumber(head_);
    if (relation_ != ' ') writer.Put('=').Put(relation_);
    return writer.Put(" )");
}

StreamReader& KwicProperty::Read(StreamReader& reader) {
    ReadValues(reader);
    reader.ReadNumber(flags_);
    if (reader.AtCloseParen()) {
        phrase_ = third_ = head_ = 0;
        relation_ = ' ';
        return reader.ReadCloseParen();
    }
    std::int32_t phrase = 0;
    std::int32_t third = 0;
    reader.ReadNumber(phrase).ReadNumber(third);
    phrase_ = static_cast<std::int16_t>(phrase);
    third_ = static_cast<std::int16_t>(third);
    reader.SetQuote(false);
    ParseHead(reader.ReadToken(), head_, relation_);
    return reader.ReadCloseParen();
}

// The seven strings are first passed over; only bytes not seen before are decoded.
void KwicProperty::ReadValues(StreamReader& reader) {
    reader.SetQuote(true);
    const std::string_view rest = reader.Rest();
    const std::size_t start = reader.Offset();
    for (int i = 0; i < kAttributeCount; ++i) reader.ReadToken();
    const std::string_view bytes = rest.substr(0, reader.Offset() - start);
    WordCache& cache = WordCache::ForThisThread();
    if (const auto* known = cache.Find(reader.GetEncoding().Name(), bytes)) {
        values_ = *known;
        return;
    }
    QSharedDataPointer<WordValues> values(new WordValues);
    StreamReader again(bytes, reader.GetEncoding());
    for (QString& value : values->values) again.ReadString(value);
    cache.Add(bytes, values);
    values_ = std::move(values);
}

bool KwicProperty::IsMorphOnly() const {
    for (int i = Reading; i < kAttributeCount; ++i) {
        if (!GetValue(i).isEmpty()) return false;
    }
    return true;
}

void KwicProperty::SetWildcards(const Selection& selected) {
    for (int i = 0; i < kAttributeCount; ++i) {
        if (!selected[Slot(i)]) SetValue(i, QStringLiteral("*"));
    }
}

QString KwicProperty::ToText() const {
    QString text;
    for (const QString& value : std::as_const(values_)->values) text += value + u'\n';
    return text;
}

void KwicProperty::FromText(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n')) lines.removeLast();
    for (int i = 0; i < kAttributeCount && i < lines.size(); ++i) SetValue(i, lines[i]);
}

QString KwicProperty::JoinSelected(const Selection& selected) const {
    QString text;
    for (int i = 0; i < kAttributeCount; ++i) {
        if (!selected[Slot(i)]) continue;
        if (!text.isEmpty()) text += u'/';
        text += GetValue(i);
    }
    return text;
}

int KwicProperty::GetMorphByteLength(const Encoding& encoding) const {
    if (IsSentenceBoundary(*this)) return 0;
    return static_cast<int>(encoding.Encode(GetValue(Morph)).size());
}

bool IsSentenceBoundary(const KwicProperty& word) {
    const QString& pos = word.GetValue(Pos);
    return pos == u"BOS/EOS" || pos == u"BOS" || pos == u"EOS";
}

}  // namespace engine
