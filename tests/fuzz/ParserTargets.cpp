/*
 * Feeds fuzzed bytes to the corpus and lexicon parsers, one target for each format listed at the
 * end. An input becomes a SourceFile in memory and goes line by line to a parser made for that
 * input alone, so no state carries over and a finding can be run again by itself. A ParseError is
 * a refusal; other exceptions reach the runner as findings.
 */
#include <stdexcept>

#include "fuzz/Target.h"
#include "morvane/CorpusParser.h"
#include "morvane/LexiconParser.h"
#include "morvane/ParseError.h"
#include "morvane/SourceFile.h"

namespace fuzz {
namespace {

// The input as a parser's output file, read as the converter reads one: its encoding guessed, then line by line.
// The bytes are read from memory through the same reading code as a file's.
template <class Read>
void ReadAsFile(std::string_view input, Read read) {
    try {
        const morvane::SourceFile file = morvane::SourceFile::FromBytes(std::string(input));
        read(file);
    } catch (const morvane::ParseError&) {
    }
}

void ReadCorpus(morvane::CorpusFormat format, std::string_view input) {
    ReadAsFile(input, [&](const morvane::SourceFile& file) {
        // The callbacks drop what they are given: only how the parser copes with the input is
        // tested.
        morvane::CorpusParser parser(
            format, [](morvane::ParsedSentence&) {}, [](std::uint64_t, const std::string&) {});
        file.ForEachLine([&](std::string_view line, std::uint64_t number) { parser.Read(line, number); });
        // Needed after the last line because input may stop inside a sentence, as kEnglish does
        // with no EOS after its last word.
        parser.Finish();
    });
}

void ReadLexicon(morvane::LexiconFormat format, std::string_view input) {
    ReadAsFile(input, [&](const morvane::SourceFile& file) {
        morvane::LexiconParser parser(
            format, [](const store::Word&) {}, [](const store::Compound&) {});
        file.ForEachLine([&](std::string_view line, std::uint64_t) { parser.Read(line); });
    });
}

// The same word comes with 9 features and then with 13, so both lengths are seeded.
const char* const kMeCab =
    "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
    "鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\nEOS\n"
    "猫\t名詞,普通名詞,一般,*,*,*,ネコ,猫,猫,ネコ,猫,ネコ,和\nEOS\n";
const char* const kChaSen = "猫\tネコ\t猫\t名詞-一般\t\t\n鳴く\tナク\t鳴く\t動詞-自立\t五段・カ行イ音便\t基本形\nEOS\n";
// The chunk headers vary in form (2D with scores, 2P, a bare -1), and one word is itself an
// asterisk, told from a header only by the tab after it. The last sentence has its word in
// kChaSen's columns.
const char* const kCaboCha =
    "#! DOC\t0\n* 0 2D 0/1 0.0\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n* 1 2P\n"
    "*\t記号,一般,*,*,*,*,*\n* 2 -1\n鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\nEOS\n"
    "* 0 -1D\n猫\tネコ\t猫\t名詞-一般\t\t\nEOS\n";
const char* const kJuman =
    "形 かたち 形 名詞 6 普通名詞 1 * 0 * 0\n@ 形 けい 形 名詞 6 普通名詞 1 * 0 * 0\n# comment\n"
    "する する する 動詞 2 * 0 サ変動詞 16 基本形 2 NIL\nEOS\n";
// The words # and * start just like the comment and chunk lines, so the first two characters do
// not tell them apart.
const char* const kKnp =
    "# S-ID:1 KNP:5.0\n* 1D <文頭>\n+ 1D\n# # # 特殊 1 記号 5 * 0 * 0 NIL\n* * * 特殊 1 記号 5 * 0 * 0 NIL\n"
    "* 1 -1D\nする する する 動詞 2 * 0 サ変動詞 16 基本形 2 NIL\nEOS\n";
const char* const kEnglish = "The\tDT\tthe\ndog\tNN\tdog\nbarks\tVBZ\n\nEOS\nIt\tPRP\n";

// Every corpus format gets the same tokens, so one format's line markers also land in another's
// input.
Target CorpusTarget(const char* name, morvane::CorpusFormat format, std::vector<std::string> seeds) {
    return {name,
            Fixed(std::move(seeds)),
            {"\t", "EOS\n", "* 0 -1D\n", "* 1D\n", "+ 1D\n", "@ ", "# ", "#! "},
            [format](std::string_view input) { ReadCorpus(format, input); }};
}

Target LexiconTarget(const char* name, morvane::LexiconFormat format, std::vector<std::string> seeds) {
    return {name, Fixed(std::move(seeds)), {"\t", "((", "))", "\" \""}, [format](std::string_view input) {
                ReadLexicon(format, input);
            }};
}

}  // namespace

std::vector<Target> ParserTargets() {
    using morvane::CorpusFormat;
    using morvane::LexiconFormat;
    // If the sample cannot be opened this is an empty string, which still counts as a seed.
    const std::string sample = SourceFileHead("sample/corpus/cooking.cabocha", 60);
    return {
        CorpusTarget("mecab", CorpusFormat::MeCab, {kMeCab}),
        CorpusTarget("chasen", CorpusFormat::ChaSen, {kChaSen}),
        CorpusTarget("cabocha", CorpusFormat::CaboCha, {kCaboCha, sample}),
        CorpusTarget("juman", CorpusFormat::Juman, {kJuman}),
        CorpusTarget("knp", CorpusFormat::Knp, {kKnp}),
        CorpusTarget("english", CorpusFormat::English, {kEnglish}),
        LexiconTarget("lexicon-english", LexiconFormat::English, {"dog\tNN\tdog\nbarks\tVBZ\n"}),
        LexiconTarget("lexicon-cabocha", LexiconFormat::CaboCha, {kMeCab}),
        LexiconTarget("lexicon-chasen", LexiconFormat::ChaSen, {kChaSen}),
        LexiconTarget("lexicon-comp", LexiconFormat::Comp, {SourceFileHead("sample/compounds.txt", 8)}),
    };
}

}  // namespace fuzz
