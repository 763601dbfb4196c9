#include "engine/model/KwicProperty.h"

#include <QStringList>

#include <charconv>
#include <utility>

#include "engine/model/WordCache.h"
#include "engine/model/WordRecordRun.h"
#include "engine/model/WordRecordScan.h"
#include "engine/model/WrittenWords.h"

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

void KwicProperty::SetValue(int attribute, QString value) {
    WordValues& values = *values_;
    values.values[AttributeSlot(attribute)] = std::move(value);
    values.encoded.clear();
    values.encoding.clear();
}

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
    writer.Put('(');
    const WordValues& values = *std::as_const(values_);
    const std::string& encoding = writer.GetEncoding().Name();
    if (!values.encoded.empty() && values.encoding == encoding) {
        writer.Put(values.encoded);
    } else {
        WrittenWords& written = WrittenWords::ForThisThread();
        if (const auto bytes = written.Find(values_, encoding)) {
            writer.Put(*bytes);
        } else {
            const std::size_t start = writer.Bytes().size();
            WriteValues(writer, values);
            written.Add(values_, std::string_view(writer.Bytes()).substr(start));
        }
    }
    writer.SetQuote(false);
    writer.PutNumber(flags_).Put(' ').PutNumber(phrase_).Put(' ').PutNumber(third_).Put(' ').PutNumber(head_);
    if (relation_ != ' ') writer.Put('=').Put(relation_);
    return writer.Put(" )");
}

StreamReader& KwicProperty::Read(StreamReader& reader) {
    *this = ReadRecord(reader);
    return reader;
}

// The word is made with its values, so that taking them from the table costs one count. A record of the usual
// shape is scanned in one pass; any other is read token by token.
KwicProperty KwicProperty::ReadRecord(StreamReader& reader) {
    WordRecordScan scan;
    if (!reader.Failed() && scan.Scan(reader.Rest())) {
        KwicProperty word = FromScan(scan, LookUpValues(scan.values, reader.GetEncoding()));
        reader.Skip(scan.length);
        // As the token by token reading leaves it: the head is read as an atom.
        reader.SetQuote(!scan.full);
        return word;
    }
    KwicProperty word(ReadValues(reader));
    word.ReadNumbers(reader);
    return word;
}

KwicProperty KwicProperty::FromScan(const WordRecordScan& scan, QSharedDataPointer<WordValues> values) {
    KwicProperty word(std::move(values));
    word.flags_ = scan.flags;
    if (scan.full) {
        word.phrase_ = static_cast<std::int16_t>(scan.phrase);
        word.third_ = static_cast<std::int16_t>(scan.third);
        ParseHead(scan.head, word.head_, word.relation_);
    }
    return word;
}

// A run of records of the usual shape is read as one; the record that ends it, if it is of another shape, is read
// token by token, and the next run starts after it.
void KwicProperty::ReadRecords(StreamReader& reader, std::vector<KwicProperty>& words) {
    // Enough words to keep many lookups waiting on memory at once, few enough that what they load stays cached.
    constexpr std::size_t kRunLimit = 32;
    thread_local WordRecordRun run;
    while (reader.PeekIs('(')) {
        run.Scan(reader.Rest(), kRunLimit);
        if (run.records.empty()) {
            reader.ReadOpenParen();
            words.push_back(ReadRecord(reader));
        } else {
            ReadRun(reader, run, words);
        }
    }
}

// Three passes over the run: the first asks for the words' slots, the second for the keys and values that the
// slots point to, and the third looks each word up, by then mostly from the caches.
void KwicProperty::ReadRun(StreamReader& reader, const WordRecordRun& run, std::vector<KwicProperty>& words) {
    thread_local std::vector<std::uint32_t> tags;
    WordCache& cache = WordCache::ForThisThread();
    tags.clear();
    for (const WordRecordRun::Record& record : run.records) tags.push_back(cache.Prefetch(record.scan.values));
    for (const std::uint32_t tag : tags) cache.PrefetchEntry(tag);
    for (std::size_t i = 0; i < run.records.size(); ++i) {
        const WordRecordScan& scan = run.records[i].scan;
        try {
            words.push_back(FromScan(scan, LookUpValues(scan.values, reader.GetEncoding(), tags[i])));
        } catch (const ListFormatException&) {
            // Where reading this record alone would have left the reader.
            reader.Skip(run.records[i].offset);
            throw;
        }
    }
    reader.Skip(run.length);
    reader.SetQuote(!run.records.back().scan.full);
}

void KwicProperty::ReadNumbers(StreamReader& reader) {
    reader.ReadNumber(flags_);
    if (reader.AtCloseParen()) {
        reader.ReadCloseParen();
        return;
    }
    std::int32_t phrase = 0;
    std::int32_t third = 0;
    reader.ReadNumber(phrase).ReadNumber(third);
    phrase_ = static_cast<std::int16_t>(phrase);
    third_ = static_cast<std::int16_t>(third);
    reader.SetQuote(false);
    ParseHead(reader.ReadToken(), head_, relation_);
    reader.ReadCloseParen();
}

void KwicProperty::WriteValues(StreamWriter& writer, const WordValues& values) {
    writer.SetQuote(true);
    for (const QString& value : values.values) writer.WriteString(value).Put(' ');
}

// The seven strings are first passed over; only bytes not seen before are decoded.
QSharedDataPointer<WordValues> KwicProperty::ReadValues(StreamReader& reader) {
    reader.SetQuote(true);
    const std::string_view rest = reader.Rest();
    const std::size_t start = reader.Offset();
    for (int i = 0; i < kAttributeCount; ++i) reader.ReadToken();
    return LookUpValues(rest.substr(0, reader.Offset() - start), reader.GetEncoding());
}

QSharedDataPointer<WordValues> KwicProperty::LookUpValues(std::string_view bytes, const Encoding& encoding) {
    return LookUpValues(bytes, encoding, WordCache::Tag(bytes));
}

QSharedDataPointer<WordValues> KwicProperty::LookUpValues(std::string_view bytes, const Encoding& encoding,
                                                          std::uint32_t tag) {
    WordCache& cache = WordCache::ForThisThread();
    if (WordValues* known = cache.Find(encoding.Name(), bytes, tag)) return QSharedDataPointer<WordValues>(known);
    QSharedDataPointer<WordValues> values(new WordValues);
    StreamReader again(bytes, encoding);
    for (QString& value : values->values) again.ReadString(value);
    StreamWriter writer(values->encoded, encoding);
    WriteValues(writer, *values);
    values->encoding = encoding.Name();
    cache.Add(bytes, values);
    return values;
}

bool KwicProperty::IsMorphOnly() const {
    for (int i = Reading; i < kAttributeCount; ++i) {
        if (!GetValue(i).isEmpty()) return false;
    }
    return true;
}

void KwicProperty::SetWildcards(const Selection& selected) {
    for (int i = 0; i < kAttributeCount; ++i) {
        if (!selected[AttributeSlot(i)]) SetValue(i, QStringLiteral("*"));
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
        if (!selected[AttributeSlot(i)]) continue;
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
