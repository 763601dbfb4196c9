#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/Formats.h"
#include "morvane/ParsedSentence.h"

namespace morvane {

// Turns the lines of one file into sentences. Empty sentences are dropped.
class CorpusParser {
public:
    // The visitor may take the sentence's words and phrases, or swap in another sentence, whose memory the parser
    // then reuses.
    using SentenceVisitor = std::function<void(ParsedSentence&)>;
    // A fault that is stored as well as it can be, with the number of its line.
    using WarningVisitor = std::function<void(std::uint64_t line, const std::string& text)>;

    CorpusParser(CorpusFormat format, SentenceVisitor onSentence, WarningVisitor onWarning);

    // Throws ParseError on a line that it cannot read.
    void Read(std::string_view line, std::uint64_t number);
    // Ends the file: a last sentence without its EOS counts as well.
    void Finish();

private:
    // A phrase's head as the file gives it: counted from 0, -1 for none.
    struct PendingHead {
        std::int64_t head = -1;
        std::uint64_t line = 0;
    };

    bool IsSkipped(std::string_view line) const;
    bool OpensPhrase(std::string_view line) const;
    void ReadWord(std::string_view line);
    // A word at the end of the sentence, with the values of an earlier one whose memory it reuses.
    store::Word& NewWord();
    void DropLastWord();
    // Counts the word just read from `line`, and throws ParseError when a value is too long to keep.
    void AddWord(std::string_view line, std::uint64_t number);
    void WarnOfLongSentence(std::uint64_t number) const;
    void OpenPhrase(std::string_view line, std::uint64_t number);
    void RequireWordsInLastPhrase() const;
    void EndSentence();
    void SetHeads();

    CorpusFormat format_;
    SentenceVisitor onSentence_;
    WarningVisitor onWarning_;
    // Its words past `wordCount_` are those of an earlier sentence, written over in their places rather than
    // allocated again, and so are the spare ones.
    ParsedSentence sentence_;
    std::size_t wordCount_ = 0;
    std::vector<store::Word> spareWords_;
    std::vector<PendingHead> heads_;
    std::uint64_t sentenceLine_ = 0;  // of the sentence's first word
};

}  // namespace morvane
