#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "store/Records.h"

namespace trelk {

// One of the formats in which K writes sentences, as UTF-8. One object serves one export, in one corpus.
class ExportFormat {
public:
    enum class Kind { Plain, ChaSen, CaboCha, Xml, WordSeg, SDep, SparseVector };

    static std::optional<Kind> Named(std::string_view name);

    ExportFormat(Kind kind, store::Spacing spacing) : kind_(kind), spacing_(spacing) {}

    void AppendHead(std::string& out, const std::string& corpus) const;
    // `words` holds every word of the sentence.
    void AppendSentence(std::string& out, const store::Sentence& sentence,
                        const std::unordered_map<store::WordId, store::Word>& words, const std::string& source) const;
    void AppendTail(std::string& out) const;

private:
    // The line of a word in the ChaSen, CaboCha or XML format.
    void AppendWord(std::string& out, store::WordId id, const store::Word& word) const;

    Kind kind_;
    store::Spacing spacing_;
    // Each word's line as it was first made: a word recurs many times, and its line is the same each time. No
    // more than one line a distinct word of the sentences written.
    mutable std::unordered_map<store::WordId, std::string> wordLines_;
};

}  // namespace trelk
