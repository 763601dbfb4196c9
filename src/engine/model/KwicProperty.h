#pragma once

#include <QSharedDataPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/model/AttributeNames.h"
#include "engine/model/WordValues.h"
#include "engine/text/Encoding.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"

namespace engine {

struct WordRecordRun;
struct WordRecordScan;

// One word: its seven values and its place in the dependency structure. A small value (24 bytes) whose values
// are shared, copied on write, with every equal word read on the same thread.
class KwicProperty {
public:
    using Selection = std::array<bool, kAttributeCount>;

    KwicProperty();

    const QString& GetValue(int attribute) const { return values_->values[AttributeSlot(attribute)]; }
    void SetValue(int attribute, QString value);
    // Empties the seven values.
    void Clear();

    std::int32_t Flags() const { return flags_; }
    void SetFlags(std::int32_t flags) { flags_ = flags; }
    std::int16_t Phrase() const { return phrase_; }
    void SetPhrase(std::int16_t phrase) { phrase_ = phrase; }
    // The phrase that this word's phrase depends on; 0 is none.
    std::int16_t Head() const { return head_; }
    void SetHead(std::int16_t head) { head_ = head < 0 ? std::int16_t{0} : head; }
    // The phrase pen of search results, or the tag editor's chosen candidate row.
    std::int16_t Third() const { return third_; }
    void SetThird(std::int16_t third) { third_ = third; }
    // The first character of the label of the dependency; a blank is none.
    char Relation() const { return relation_; }
    void SetRelation(char relation) { relation_ = relation; }
    // 4 when the word is in a phrase, plus 1 when it opens it and 2 when it closes it; derived, never written.
    std::uint8_t BoundaryBits() const { return boundary_; }
    void SetBoundaryBits(std::uint8_t bits) { boundary_ = bits; }

    // The seven values alone are compared.
    bool operator==(const KwicProperty& other) const;
    // Attribute by attribute, in code unit order.
    bool operator<(const KwicProperty& other) const;
    bool SharesValuesWith(const KwicProperty& other) const { return values_ == other.values_; }

    // The word record; leaves the quote flag off.
    StreamWriter& Write(StreamWriter& writer) const;
    // The word record after its "(", which the caller has read. Words read before on this thread from the same
    // bytes share their values.
    StreamReader& Read(StreamReader& reader);
    // The same, as a new word.
    static KwicProperty ReadRecord(StreamReader& reader);
    // Word records, each with its "(", while the next byte is "(", appended to `words`. A record that does not
    // parse is not appended, those before it are, and the error passes on.
    static void ReadRecords(StreamReader& reader, std::vector<KwicProperty>& words);

    bool IsMorphOnly() const;
    // Every attribute not selected becomes "*".
    void SetWildcards(const Selection& selected);
    // The seven values, each followed by a line feed, and back; FromText leaves attributes without a line alone.
    QString ToText() const;
    void FromText(const QString& text);
    // The selected values joined by "/".
    QString JoinSelected(const Selection& selected) const;
    // The bytes of the morph in that encoding; 0 for a sentence boundary.
    int GetMorphByteLength(const Encoding& encoding) const;

private:
    explicit KwicProperty(QSharedDataPointer<WordValues> values) : values_(std::move(values)) {}
    static QSharedDataPointer<WordValues> ReadValues(StreamReader& reader);
    // The values that these bytes of seven values carry: the table's, or decoded and added to it.
    static QSharedDataPointer<WordValues> LookUpValues(std::string_view bytes, const Encoding& encoding);
    static QSharedDataPointer<WordValues> LookUpValues(std::string_view bytes, const Encoding& encoding,
                                                       std::uint32_t tag);
    static KwicProperty FromScan(const WordRecordScan& scan, QSharedDataPointer<WordValues> values);
    // The records of a run that the reader stands at, the run's lookups overlapped.
    static void ReadRun(StreamReader& reader, const WordRecordRun& run, std::vector<KwicProperty>& words);
    void ReadNumbers(StreamReader& reader);
    static void WriteValues(StreamWriter& writer, const WordValues& values);

    QSharedDataPointer<WordValues> values_;
    std::int32_t flags_ = 0;
    std::int16_t phrase_ = 0;
    std::int16_t head_ = 0;
    std::int16_t third_ = 0;
    char relation_ = ' ';
    std::uint8_t boundary_ = 0;
};

// The engine's pseudo-words at the start and end of a sentence: "pos" is "BOS/EOS", "BOS" or "EOS".
bool IsSentenceBoundary(const KwicProperty& word);

}  // namespace engine
