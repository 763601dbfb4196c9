/*
 * Writes sentences as parenthesised records in the engine's encoding. AppendRecord lays out the
 * sentence and calls AppendWord for each word, which takes the quoted values from QuotedValues and
 * adds the numbers that differ from one occurrence to the next. The quoted values are cached by
 * word id alone, so one writer must serve only words whose ids mean the same values.
 */
#include "trelk/RecordWriter.h"

#include <QString>

#include <charconv>
#include <iterator>
#include <limits>

#include "engine/text/StreamWriter.h"

namespace trelk {
namespace {

bool NeedsEscape(std::string_view text) {
    return text.find_first_of("&\"()") != std::string_view::npos;
}

void AppendNumber(std::string& out, std::uint64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

}  // namespace

// The bytes of a non-ASCII character also give a blank, whether char is signed or not.
char RelationOf(const std::string& label) {
    if (label.empty()) return ' ';
    const char c = label[0];
    // A double quote or a closing parenthesis would end the head's atom early.
    if (c <= ' ' || c > '~' || c == '"' || c == ')') return ' ';
    return c;
}

// Plain UTF-8 text is appended as it is; only text to be escaped or converted goes through
// QString.
void RecordWriter::AppendString(std::string& out, std::string_view utf8) const {
    out += '"';
    if (encoding_.IsUtf8() && !NeedsEscape(utf8)) {
        out += utf8;
    } else {
        QString text = QString::fromUtf8(utf8.data(), std::ssize(utf8));
        if (NeedsEscape(utf8)) text = engine::EscapeListText(text);
        encoding_.AppendEncoded(out, text);
    }
    out += '"';
}

std::string_view RecordWriter::QuotedValues(const RecordWord& word) {
    if (word.id >= quoted_.size()) quoted_.resize(word.id + 1);
    Quoted& quoted = quoted_[word.id];
    // Written values are never empty, since each has its quotes, so size 0 marks a word not yet
    // cached. The view returned holds only until the next call, which may move pool_ or overwrite
    // scratch_.
    if (quoted.size > 0) return {pool_.data() + quoted.begin, quoted.size};
    scratch_.clear();
    for (const std::string_view value : word.word) {
        AppendString(scratch_, value);
        scratch_ += ' ';
    }
    // Past what the offsets hold, the values are written afresh each time.
    if (pool_.size() + scratch_.size() > std::numeric_limits<std::uint32_t>::max()) return scratch_;
    // Offsets stay right when pool_ moves as it grows. The start must be taken before the append:
    // with 40 bytes in the pool and 25 new ones, the entry is {40, 25}.
    quoted = {static_cast<std::uint32_t>(pool_.size()), static_cast<std::uint32_t>(scratch_.size())};
    pool_ += scratch_;
    return scratch_;
}

void RecordWriter::AppendWord(std::string& out, const RecordWord& word) {
    out += '(';
    out += QuotedValues(word);
    AppendNumber(out, word.flags);
    out += ' ';
    AppendNumber(out, word.phrase);
    out += ' ';
    AppendNumber(out, word.third);
    out += ' ';
    AppendNumber(out, word.head);
    if (word.relation != ' ') out.append(1, '=').append(1, word.relation);
    out += " )";
}

void RecordWriter::AppendRecord(std::string& out, const std::string& corpus, std::string_view bibliography,
                                const RecordSentence& sentence, std::size_t begin, std::size_t end) {
    std::uint64_t position = sentence.start;
    // Moves from the sentence's start to word `begin`: with start 100, lengths 0, 3 and 4, and
    // begin 2, the position is 103.
    for (std::size_t i = 0; i < begin; ++i) position += sentence.words[i].length;
    out += '(';
    AppendNumber(out, sentence.id);
    out += ' ';
    AppendString(out, corpus);
    out += ' ';
    AppendNumber(out, position);
    const auto portion = [&](std::size_t from, std::size_t to) {
        out += " (";
        for (std::size_t i = from; i < to; ++i) {
            AppendWord(out, sentence.words[i]);
            out += ' ';
        }
        out += ')';
    };
    // The words before, within and after the range; an empty portion still writes its parentheses.
    // This needs begin <= end <= the number of words.
    portion(0, begin);
    portion(begin, end);
    portion(end, sentence.words.size());
    out += ' ';
    AppendString(out, bibliography);
    out += " )";
}

}  // namespace trelk
