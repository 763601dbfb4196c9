/*
 * Feeds fuzzed bytes to the engine's list-format readers and its text line decoder, as named
 * targets of seeds, extra tokens and a function that reads one input. Except for text lines, each
 * target goes through InEveryEncoding, where a ListFormatException counts as a refusal; any other
 * exception reaches the runner and is reported as a finding. Items are also held to a round trip
 * through the writer.
 */
#include <stdexcept>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "engine/model/KwicPropertyEx.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamWriter.h"
#include "engine/text/TextLines.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

const std::vector<engine::Encoding>& Encodings() {
    static const std::vector<engine::Encoding> encodings = {engine::Encoding("Shift_JIS"), engine::Encoding("EUC_JP"),
                                                            engine::Encoding::Utf8()};
    return encodings;
}

// Reads the input in every encoding; a ListFormatException is the reader's own refusal.
template <class Read>
void InEveryEncoding(std::string_view input, Read read) {
    for (const engine::Encoding& encoding : Encodings()) {
        // The try stands inside the loop, so a refusal in one encoding does not keep the input
        // from the next ones.
        try {
            read(input, encoding);
        } catch (const engine::ListFormatException&) {
        }
    }
}

// A record that reads must be written so that it reads again to the same record.
template <class Value>
void RequireRoundTrip(const Value& value, const engine::Encoding& encoding) {
    std::string written;
    engine::StreamWriter writer(written, encoding);
    value.Write(writer);
    Value again;
    engine::StreamReader reader(written, encoding);
    again.Read(reader);
    std::string rewritten;
    engine::StreamWriter rewriter(rewritten, encoding);
    again.Write(rewriter);
    // The input itself is not compared, since only the writer's own spelling has to be stable.
    // InEveryEncoding does not catch a logic_error, so a difference becomes a finding.
    if (rewritten != written) throw std::logic_error("a record read back differs: " + written + " / " + rewritten);
}

const std::string kItem =
    R"((7 "c" 120 (("a" "" "" "" "N" "" "" 0 1 0 2=D )) (("b" "" "" "" "V" "" "" 16 )) () "bib" ))";
const std::string kTreeRecord =
    R"((7 "corpus" 100 (("BOS" "" "" "" "BOS/EOS" "" "" 0 0 0 0 ))(("a" "" "" "" "名詞" "" "" 0 1 0 2=D ) )"
    R"(("b" "" "" "" "名詞" "" "" 16 2 0 0 ) )(("EOS" "" "" "" "BOS/EOS" "" "" 0 0 0 0 )) "bib"))";
// The second pattern has an unclosed group, so the seed already brings a malformed regular
// expression.
const std::string kCondition = R"((0 0 morph "x*" (UseRegExp 1) (IgnoreCase 1)) (1 0 pos "(.*" (UseRegExp 1)))";

// Seeds written by the code itself: each hand-made record read and written again.
std::string Rewritten(const std::string& record) {
    // Runs while the targets are being built, outside InEveryEncoding, so a ListFormatException
    // over a hand-made record is not swallowed there.
    engine::KwicItem item;
    engine::StreamReader reader(record, engine::Encoding::Utf8());
    item.Read(reader);
    std::string written;
    engine::StreamWriter writer(written, engine::Encoding::Utf8());
    item.Write(writer);
    return written;
}

void ReadItem(std::string_view input, const engine::Encoding& encoding) {
    engine::KwicItem item;
    engine::StreamReader reader(input, encoding);
    item.Read(reader);
    // Reading can fail without an exception; a half-read item is not held to the round trip.
    if (!reader.Failed()) RequireRoundTrip(item, encoding);
}

void ReadWord(std::string_view input, const engine::Encoding& encoding) {
    engine::StreamReader reader(input, encoding);
    // The outer parenthesis is optional here, so mutated input that lost it still reaches
    // ReadRecord.
    if (reader.PeekIs('(')) reader.ReadOpenParen();
    const engine::KwicProperty word = engine::KwicProperty::ReadRecord(reader);
    word.ToText();
}

void ReadCondition(std::string_view input, const engine::Encoding& encoding) {
    engine::KwicPropertyEx condition;
    engine::StreamReader reader(input, encoding);
    condition.Read(reader);
    // Matching runs even if the reader failed, so that patterns are applied and not just parsed;
    // the result is ignored.
    engine::KwicProperty word;
    word.SetValue(0, QStringLiteral("xyz"));
    condition.Match(word);
}

void ReadNames(std::string_view input, const engine::Encoding& encoding) {
    engine::Corpus corpus;
    engine::StreamReader reader(input, encoding);
    while (!reader.AtEnd() && !reader.Failed()) {
        // An entry that consumes nothing would repeat forever, so the loop stops when the offset
        // stands still.
        const std::size_t before = reader.Offset();
        corpus.ReadNameEntry(reader);
        if (reader.Offset() == before) break;
    }
}

// Every token kind in turn until the input ends, as the readers above use the tokenizer.
void ReadTokens(std::string_view input, const engine::Encoding& encoding) {
    engine::StreamReader reader(input, encoding);
    QString text;
    for (int step = 0; !reader.AtEnd() && !reader.Failed(); ++step) {
        const std::size_t before = reader.Offset();
        // The quote setting made in step 1 still holds for the token and the integer of steps 2
        // and 3.
        switch (step % 4) {
            case 0:
                reader.SetQuote(true);
                reader.ReadString(text);
                break;
            case 1:
                reader.SetQuote(false);
                reader.ReadString(text);
                break;
            case 2: reader.ReadToken(); break;
            default: reader.ReadInt(); break;
        }
        // Skips a character when a step took nothing, so that the loop gets on to the end.
        if (reader.Offset() == before) reader.ReadChar();
    }
    encoding.Decode(input);
}

// A text file's bytes in each encoding, with either line end.
void ReadLines(std::string_view input) {
    // No refusal is caught here: even a ListFormatException from DecodeTextLines is a finding.
    for (const engine::Encoding& encoding : Encodings()) engine::DecodeTextLines(input, encoding);
    static const engine::Encoding utf16("UTF-16LE");
    engine::DecodeTextLines(input, utf16);
}

}  // namespace

// The UTF-16 seed of text-lines is given its length, 6, because it holds zero bytes: without it
// the string would end after 3. Its literal is split before the a, which would otherwise count as
// another hex digit of the escape.
std::vector<Target> ListFormatTargets() {
    const std::vector<std::string> records = {kItem, kTreeRecord, Rewritten(kItem), Rewritten(kTreeRecord)};
    return {
        {"items",
         Fixed(records),
         {"0 1 0 2=D", "16", "\"bib\""},
         [](std::string_view in) { InEveryEncoding(in, ReadItem); }},
        {"words",
         Fixed({R"(("a" "" "" "" "N" "" "" 0 1 0 2=D ))", R"(("猫" "ネコ" "ネコ" "猫" "名詞-一般" "" "" 16 ))"}),
         {"0 1 0 2=D"},
         [](std::string_view in) { InEveryEncoding(in, ReadWord); }},
        {"conditions",
         Fixed({kCondition, R"((0 0 morph "猫") (2 3 pos "名詞.*" (UseRegExp 1)) (0 0 rid ))"}),
         {"(UseRegExp 1)", "(IgnoreCase 1)", "morph", "pos", "rid"},
         [](std::string_view in) { InEveryEncoding(in, ReadCondition); }},
        {"names",
         Fixed({R"((3 "name &amp; &lpar;") (4 "source.txt") (0 ""))"}),
         {},
         [](std::string_view in) { InEveryEncoding(in, ReadNames); }},
        {"tokens", Fixed({kItem, kCondition}), {}, [](std::string_view in) { InEveryEncoding(in, ReadTokens); }},
        {"text-lines",
         Fixed({"a\r\nb\nc",
                std::string("\xff\xfe"
                            "a\0\n\0",
                            6),
                "猫\n犬\r\n"}),
         {},
         ReadLines},
    };
}

}  // namespace fuzz
