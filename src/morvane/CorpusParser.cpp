/*
 * Gathers the lines of a parser's output into sentences of words and phrases, and hands each
 * finished one to a visitor. The caller passes the lines to Read in order and then calls Finish,
 * since the last sentence may lack its end line. The places for words are used again from sentence
 * to sentence, so wordCount_, and not the size of the vector, tells how many belong to the current
 * one. The heads of phrases wait in heads_ until the sentence ends, when it is known how many
 * phrases they can point to.
 */
#include "morvane/CorpusParser.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "morvane/ParseError.h"
#include "morvane/WordLine.h"

namespace morvane {
namespace {

// Longer sentences are seldom real: most are a whole file whose EOS lines were lost, and every hit in one carries
// all of it.
constexpr std::size_t kLongSentenceWords = 2000;

bool HasTab(std::string_view line) {
    return line.find('\t') != std::string_view::npos;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Runs of blanks separate once: ` 0  2D` gives `0` and `2D`. The views point into `line` and must
// not outlive it.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    for (std::size_t start = line.find_first_not_of(' '); start != std::string_view::npos;
         start = line.find_first_not_of(' ', start)) {
        // The minimum turns the npos of a last token into the end of the line.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        tokens.push_back(line.substr(start, end - start));
        start = end;
    }
    return tokens;
}

}  // namespace

CorpusParser::CorpusParser(CorpusFormat format, SentenceVisitor onSentence, WarningVisitor onWarning)
    : format_(format), onSentence_(std::move(onSentence)), onWarning_(std::move(onWarning)) {}

// A word line is tried first in the formats of blanks, since `*`, `#` and `@` are words too.
void CorpusParser::Read(std::string_view line, std::uint64_t number) {
    word_line::RequireNoNul(line);
    const bool blanks = format_ == CorpusFormat::Juman || format_ == CorpusFormat::Knp;
    if (blanks) {
        if (word_line::TryReadJuman(line, NewWord())) return AddWord(line, number);
        // The word taken for the trial is already counted, so it is given back when the line is no
        // word.
        DropLastWord();
    }
    // An empty line ends a sentence in the English format only; in the others IsSkipped passes
    // over it.
    if (line == "EOS" || (line.empty() && format_ == CorpusFormat::English)) {
        EndSentence();
    } else if (IsSkipped(line)) {
        return;
    } else if (OpensPhrase(line)) {
        OpenPhrase(line, number);
    } else if (blanks) {
        throw ParseError("the line is neither a word nor a phrase, comment or EOS");
    } else {
        ReadWord(line);
        AddWord(line, number);
    }
}

void CorpusParser::Finish() {
    EndSentence();
}

bool CorpusParser::IsSkipped(std::string_view line) const {
    switch (format_) {
        case CorpusFormat::Juman: return line.empty() || line.starts_with("@ ") || line.starts_with("# ");
        case CorpusFormat::Knp: return line.empty() || line.starts_with("+ ") || line.starts_with("# ");
        // Only a bare `#!` or one with a blank after it is a comment, so a line with `#` and a tab
        // is still read as a word.
        case CorpusFormat::CaboCha: return line.empty() || line.starts_with("#! ") || line == "#!";
        case CorpusFormat::English: return false;
        default: return line.empty();
    }
}

bool CorpusParser::OpensPhrase(std::string_view line) const {
    // A CaboCha line with a tab is a word even if it begins like a phrase; KNP needs no such test,
    // as Read has tried the line as a word before.
    return line.starts_with("* ") &&
           (format_ == CorpusFormat::Knp || (format_ == CorpusFormat::CaboCha && !HasTab(line)));
}

void CorpusParser::ReadWord(std::string_view line) {
    store::Word& word = NewWord();
    try {
        switch (format_) {
            case CorpusFormat::MeCab: word_line::ReadMeCab(line, word); break;
            case CorpusFormat::ChaSen: word_line::ReadChaSen(line, word); break;
            case CorpusFormat::CaboCha: word_line::ReadCaboCha(line, word); break;
            default: word_line::ReadEnglish(line, word); break;
        }
    } catch (...) {
        // Keeps wordCount_ to words that were read whole, also when the error goes on to the
        // caller.
        DropLastWord();
        throw;
    }
}

// Takes the next place already in the sentence, else a spare word, else a new one. A used place
// still holds its earlier word, and the reference holds only until the next call, which may move
// the vector.
store::Word& CorpusParser::NewWord() {
    std::vector<store::Word>& words = sentence_.words;
    if (wordCount_ == words.size()) {
        if (spareWords_.empty()) {
            words.emplace_back();
        } else {
            words.push_back(std::move(spareWords_.back()));
            spareWords_.pop_back();
        }
    }
    return words[wordCount_++];
}

void CorpusParser::DropLastWord() {
    // The word stays in the vector beyond the count, where the next NewWord finds it.
    --wordCount_;
}

void CorpusParser::AddWord(std::string_view line, std::uint64_t number) {
    try {
        word_line::RequireStorable(line, sentence_.words[wordCount_ - 1]);
    } catch (...) {
        DropLastWord();
        throw;
    }
    // Counted only once the word has passed the check. Words of a sentence without phrase lines
    // belong to no phrase.
    if (!sentence_.phrases.empty()) ++sentence_.phrases.back().wordCount;
    if (wordCount_ == 1) sentenceLine_ = number;
    // Equality, not `>`, makes the warning come once for a sentence, at its word 2001.
    if (wordCount_ == kLongSentenceWords + 1) WarnOfLongSentence(number);
}

void CorpusParser::WarnOfLongSentence(std::uint64_t number) const {
    const std::string end = format_ == CorpusFormat::English ? "an empty line or EOS" : "an EOS line";
    onWarning_(number, "the sentence from line " + std::to_string(sentenceLine_) + " has passed " +
                           std::to_string(kLongSentenceWords) + " words; " + end +
                           " that should end it is likely missing. It is loaded as it is");
}

// `* 2D`, or `* 0 2D` with the phrase's own number first; the head is followed by the label.
void CorpusParser::OpenPhrase(std::string_view line, std::uint64_t number) {
    // A sentence has either no phrases or all its words in phrases, so the first phrase line must
    // come before the first word.
    if (sentence_.phrases.empty() && wordCount_ > 0)
        throw ParseError("the phrase opens after words that stand in no phrase");
    RequireWordsInLastPhrase();
    const std::vector<std::string_view> tokens = Tokens(line.substr(1));
    // The phrase's own number is passed over unchecked, and only when something follows it: in `*
    // 2` the 2 is the head.
    std::size_t index = tokens.size() >= 2 && IsDigits(tokens[0]) ? 1 : 0;
    if (index >= tokens.size()) throw ParseError("the phrase line has no head");
    const std::string_view link = tokens[index];
    std::int64_t head = 0;
    // Reading stops at the first character that is not part of the number, so `-1D` gives the head
    // -1 and the label `D`. A number too large for 64 bits fails like a missing one.
    const auto [end, error] = std::from_chars(link.data(), link.data() + link.size(), head);
    if (error != std::errc()) throw ParseError("the phrase line's head is not a number");
    const std::string_view label = link.substr(end - link.data());
    sentence_.phrases.push_back({0, 0, std::string(label)});
    // Grows together with the phrases, so that an index names the same phrase in both lists;
    // SetHeads relies on it.
    heads_.push_back({head, number});
}

// Called when the next phrase opens and when the sentence ends, the two moments at which a phrase
// can gain no more words.
void CorpusParser::RequireWordsInLastPhrase() const {
    if (!sentence_.phrases.empty() && sentence_.phrases.back().wordCount == 0)
        throw ParseError("the phrase before this line holds no words");
}

void CorpusParser::EndSentence() {
    RequireWordsInLastPhrase();
    // A second EOS in a row, or Finish after a final EOS, thus hands over no empty sentence.
    if (wordCount_ > 0) {
        // The words past the sentence's end are an earlier sentence's, kept for the next.
        std::vector<store::Word>& words = sentence_.words;
        std::move(words.begin() + static_cast<std::ptrdiff_t>(wordCount_), words.end(),
                  std::back_inserter(spareWords_));
        // The visitor sees only this sentence's words: with 30 places and 12 words, 18 have just
        // gone to spareWords_.
        words.resize(wordCount_);
        SetHeads();
        sentence_.line = sentenceLine_;
        onSentence_(sentence_);
    }
    // The visitor may have swapped in a sentence of its own, whose words are then written over in their places.
    wordCount_ = 0;
    sentence_.phrases.clear();
    heads_.clear();
}

// Published corpora hold heads that point past their sentence; they are kept, as none, so that the tree can be
// mended. Cycles and phrases that depend on themselves are kept as they stand.
void CorpusParser::SetHeads() {
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        const std::int64_t head = heads_[i].head;
        const bool inside = head >= 0 && std::cmp_less(head, sentence_.phrases.size());
        if (!inside && head != -1) {
            onWarning_(heads_[i].line,
                       "the head " + std::to_string(head) + " lies outside the sentence; stored as none");
        }
        // Stored heads count from 1 and leave 0 for none: among three phrases, 2 is stored as 3,
        // -1 as 0, and 3 as 0 after the warning.
        sentence_.phrases[i].head = inside ? static_cast<std::uint32_t>(head + 1) : 0;
    }
}

}  // namespace morvane
