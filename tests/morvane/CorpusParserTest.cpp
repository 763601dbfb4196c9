/*
 * Feeds small corpora in several formats to CorpusParser and compares the sentences, phrases and
 * warnings it gives out. Parse is the usual way in: it passes the text on line by line, calls
 * Finish at the end and returns what the two callbacks gathered. The test about earlier words
 * drives the parser itself, because it has to change the sentence inside the callback.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "morvane/CorpusParser.h"
#include "morvane/ParseError.h"

namespace morvane {
namespace {

using store::Phrase;

// Surfaces and phrases have one entry for each sentence, in step with each other; a warning is
// kept with its line number in front.
struct Parsed {
    std::vector<std::vector<std::string>> surfaces;
    std::vector<std::vector<Phrase>> phrases;
    std::vector<std::string> warnings;
};

Parsed Parse(CorpusFormat format, const std::string& text) {
    Parsed parsed;
    CorpusParser parser(
        format,
        [&](const ParsedSentence& sentence) {
            auto& surfaces = parsed.surfaces.emplace_back();
            // The values are copied, since the sentence is only lent for the length of the call
            // and the parser reuses its memory.
            for (const store::Word& word : sentence.words) surfaces.push_back(word[store::kMorph]);
            parsed.phrases.push_back(sentence.phrases);
        },
        [&](std::uint64_t line, const std::string& warning) {
            parsed.warnings.push_back(std::to_string(line) + ": " + warning);
        });
    std::istringstream lines(text);
    std::string line;
    // Line numbers start at 1, and getline has already taken off the line end.
    for (std::uint64_t number = 1; std::getline(lines, line); ++number) parser.Read(line, number);
    // Hands over a last sentence that has no EOS after it; without this call it would be lost.
    parser.Finish();
    return parsed;
}

TEST(CorpusParser, ReadsCaboChaPhrasesHeadsAndLabels) {
    const Parsed parsed = Parse(CorpusFormat::CaboCha,
                                "#! DOC\t0\n"
                                "* 0 2D 0/1 0.0\n"
                                "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\n"
                                "が\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
                                "* 1 2P\n"
                                "*\t記号,一般,*,*,*,*,*\n"
                                "* 2 -1\n"
                                "鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\n"
                                "EOS\n"
                                "EOS\n"
                                "* 0 0D\n"
                                "、\t記号,読点,*,*,*,*,、,、,、\n"
                                "* 1 9D\n"
                                "。\t記号,句点,*,*,*,*,。,。,。\n");
    ASSERT_EQ(parsed.surfaces.size(), 2u);
    // The star followed by a tab is a word, while a star followed by a space starts a phrase. The
    // second EOS in a row adds no sentence.
    EXPECT_EQ(parsed.surfaces[0], (std::vector<std::string>{"猫", "が", "*", "鳴く"}));
    // A phrase holds its number of words, its head and its label. Heads are stored counting from
    // 1, so that 0 can mean none: "2D" becomes 3 and D, and "-1" becomes 0 with an empty label.
    EXPECT_EQ(parsed.phrases[0], (std::vector<Phrase>{{2, 3, "D"}, {1, 3, "P"}, {1, 0, ""}}));
    // A phrase that depends on itself stays; a head past the sentence becomes none, with a warning.
    EXPECT_EQ(parsed.phrases[1], (std::vector<Phrase>{{1, 1, "D"}, {1, 0, "D"}}));
    EXPECT_EQ(parsed.warnings, std::vector<std::string>{"13: the head 9 lies outside the sentence; stored as none"});
}

TEST(CorpusParser, ReadsBothKindsOfKnpPhraseLinesAndSymbolWords) {
    const Parsed parsed = Parse(CorpusFormat::Knp,
                                "# S-ID:1 KNP:5.0\n"
                                "* 1D <文頭>\n"
                                "+ 1D\n"
                                "# # # 特殊 1 記号 5 * 0 * 0 NIL\n"
                                "* * * 特殊 1 記号 5 * 0 * 0 NIL\n"
                                "* 1 -1D\n"
                                "する する する 動詞 2 * 0 サ変動詞 16 基本形 2 NIL\n"
                                "EOS\n");
    ASSERT_EQ(parsed.surfaces.size(), 1u);
    EXPECT_EQ(parsed.surfaces[0], (std::vector<std::string>{"#", "*", "する"}));
    // The "+" line opens no phrase of its own, so both symbol words fall under the "*" line before
    // it. That line has no phrase number and the later one has; both forms give the same kind of
    // phrase.
    EXPECT_EQ(parsed.phrases[0], (std::vector<Phrase>{{2, 2, "D"}, {1, 0, "D"}}));
}

TEST(CorpusParser, EndsSentencesAsEachFormatDoes) {
    const Parsed juman = Parse(CorpusFormat::Juman,
                               "形 かたち 形 名詞 6 普通名詞 1 * 0 * 0\n"
                               "@ 形 けい 形 名詞 6 普通名詞 1 * 0 * 0\n"
                               "EOS\n"
                               "形 かたち 形 名詞 6 普通名詞 1 * 0 * 0\n");
    // The line starting with "@" gives another analysis of the word above it and adds no word.
    EXPECT_EQ(juman.surfaces, (std::vector<std::vector<std::string>>{{"形"}, {"形"}}));
    EXPECT_TRUE(juman.phrases[0].empty());

    const Parsed english = Parse(CorpusFormat::English, "The\tDT\nEOS\n\n\ndog\tNN\tdog\n\nbarks\tVBZ\n");
    // In this format an empty line ends a sentence just as EOS does, and several of them in a row
    // end only one.
    EXPECT_EQ(english.surfaces, (std::vector<std::vector<std::string>>{{"The"}, {"dog"}, {"barks"}}));

    const Parsed mecab = Parse(CorpusFormat::MeCab, "EOS\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\n\nEOS\n");
    // The EOS before the first word gives no empty sentence, and the empty line followed by EOS
    // doesn't give one either.
    EXPECT_EQ(mecab.surfaces, (std::vector<std::vector<std::string>>{{"猫"}}));
}

// The parser writes each word over the memory of an earlier one: no value of that word may show through, whether
// the visitor leaves the words to the parser or swaps in a sentence of its own.
TEST(CorpusParser, LetsNoValueOfAnEarlierWordShowThrough) {
    for (const bool swapping : {false, true}) {
        std::vector<store::Word> words;
        ParsedSentence given;
        // Three words with every value filled, so that anything the parser fails to overwrite or
        // clear shows up as 古.
        given.words.assign(3, store::Word{"古", "古", "古", "古", "古", "古", "古"});
        CorpusParser parser(
            CorpusFormat::CaboCha,
            [&](ParsedSentence& sentence) {
                words.insert(words.end(), sentence.words.begin(), sentence.words.end());
                // From here on the parser works in the memory of the given words. The real words
                // were copied out just before.
                if (swapping) std::swap(sentence, given);
            },
            [](std::uint64_t, const std::string&) {});
        // The last word has only four values and follows words that had more. Its pronunciation
        // and both conjugation values must come out empty, not as ネコ, 五段・ラ行 and 基本形.
        const char* const lines[] = {"猫\t名詞,一般,*,*,五段・ラ行,基本形,猫,ネコ,ネコ",
                                     "が\t助詞,格助詞,*,*,*,*,が,ガ,ガ", "EOS", "犬\tイヌ\t犬\t名詞", "EOS"};
        std::uint64_t number = 0;
        for (const char* line : lines) parser.Read(line, ++number);
        parser.Finish();
        ASSERT_EQ(words.size(), 3u) << swapping;
        EXPECT_EQ(words[0], (store::Word{"猫", "ネコ", "ネコ", "猫", "名詞-一般", "五段・ラ行", "基本形"})) << swapping;
        EXPECT_EQ(words[2], (store::Word{"犬", "イヌ", "", "犬", "名詞", "", ""})) << swapping;
    }
}

TEST(CorpusParser, RefusesLinesItCannotRead) {
    // In order: no tab, a phrase line where MeCab has none, a word ahead of the first phrase, a
    // phrase without words before the next phrase and before EOS, a head without a number, a KNP
    // line with too few values, a phrase line in Juman, and a ChaSen line with too few values.
    const std::pair<CorpusFormat, std::string> cases[] = {
        {CorpusFormat::MeCab, "猫 名詞\n"},
        {CorpusFormat::MeCab, "* 0 1D\n"},
        {CorpusFormat::CaboCha, "猫\t名詞,一般,*,*\n* 0 -1D\n"},
        {CorpusFormat::CaboCha, "* 0 1D\n* 1 -1D\n猫\t名詞,一般,*,*\n"},
        {CorpusFormat::CaboCha, "* 0 -1D\nEOS\n"},
        {CorpusFormat::CaboCha, "* 0 D\n"},
        {CorpusFormat::Knp, "猫 ねこ 猫 名詞 6\n"},
        {CorpusFormat::Juman, "* 1D\n"},
        {CorpusFormat::ChaSen, "猫\tネコ\n"},
    };
    for (const auto& [format, text] : cases) EXPECT_THROW(Parse(format, text), ParseError) << text;
}

}  // namespace
}  // namespace morvane
