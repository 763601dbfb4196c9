#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "store/Inserter.h"
#include "store/PackedSentence.h"
#include "store/StagingArea.h"
#include "store/Vocabulary.h"

namespace store {

// Loads a whole corpus, all or nothing: until Commit returns, the corpus that was there answers as before.
// Its memory grows with the vocabulary, and not with the text.
class Loader {
public:
    struct Options {
        Spacing spacing = Spacing::Japanese;
        IfCorpusExists ifExists = IfCorpusExists::Refuse;
        // The programs keep a position in a signed 32-bit integer.
        std::uint32_t maxTextLength = std::numeric_limits<std::int32_t>::max();
        // The connection's own account. With it, the lexicon is written over several connections at once, since
        // the server takes longer over its rows than the client takes to make them.
        std::optional<Account> account;
    };

    Loader(Connection& connection, const std::string& database, const Options& options);

    // Equal words get the same id. One that no sentence uses is stored too, as a candidate.
    WordId AddWord(const Word& word) { return vocabulary_.Add(word); }
    // The ids of a sentence's words, as AddWord gives them, into `ids`; faster than one word at a time.
    void AddWords(std::span<const Word> words, std::vector<WordId>& ids) { vocabulary_.Add(words, ids); }
    void AddCompound(const Compound& compound) { AddNode(compound, 0); }
    void BeginSource(const std::string& name);
    // Appends the words and phrases to the source begun last. The sentence's other fields are the loader's to set.
    void AddSentence(const Sentence& sentence);
    void Commit();

    const CorpusInfo& Info() const { return info_; }

private:
    void AddNode(const Compound& node, std::uint32_t depth);
    void Count(const std::vector<WordId>& words);
    void WriteLexicon();
    void WriteLexicon(Connection& connection, WordId from, WordId to) const;
    void WriteSmallTables();

    Connection& connection_;
    StagingArea staging_;
    std::uint32_t maxTextLength_;
    std::optional<Account> account_;
    // With the account, a second connection takes every other statement of sentences, since the server takes
    // longer over them than the client takes to make them.
    std::unique_ptr<Connection> sentenceHelper_;
    CorpusInfo info_;
    Vocabulary vocabulary_;
    std::vector<Source> sources_;
    Inserter sentences_;
    Inserter landmarks_;
    Inserter structures_;
    PackedSentence packed_;
    std::uint32_t nodeCount_ = 0;
    std::size_t longestSentence_ = 0;
};

}  // namespace store
