#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/Connection.h"
#include "store/Records.h"

namespace store {

// The corpus in the connection's database, as it was at one moment, whatever others store meanwhile. A connection
// has one at a time. Keep it for one piece of work only: a new load of the corpus waits until it is gone.
//
// The ForEach functions stream in the order of the ids. Their visitor must not use the connection, and gets a
// record that is overwritten by the next.
class Snapshot {
public:
    using SentenceVisitor = std::function<void(const Sentence&)>;
    using WordVisitor = std::function<void(const LexiconEntry&)>;

    // Throws Error when the database holds no corpus.
    explicit Snapshot(Connection& connection) : Snapshot(connection, "") {}
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    virtual ~Snapshot();

    const CorpusInfo& Info() const { return info_; }

    // The lexicon from the id `first` on. From 0, it begins with the two boundary words.
    void ForEachWord(const WordVisitor& visit, WordId first = 0);
    // Holds every one of the ids, which may repeat.
    std::unordered_map<WordId, Word> Words(std::span<const WordId> ids);
    // The words whose surface is this one once both are in the encoding: most frequent first, then by id. Includes
    // those of a lexicon file, and never a boundary word.
    std::vector<LexiconEntry> WordsWithSurface(std::string_view surface, Charset charset);

    void ForEachSentence(const SentenceVisitor& visit);
    // Both ids are included; those past the last sentence are passed over.
    void ForEachSentenceBetween(std::uint32_t first, std::uint32_t last, const SentenceVisitor& visit);
    void ForEachSentenceChangedSince(std::uint64_t revision, const SentenceVisitor& visit);
    std::optional<Sentence> SentenceById(std::uint32_t id);
    // The sentence that holds this byte, its closing extra byte included.
    std::optional<Sentence> SentenceAt(std::uint32_t position, Charset charset);

    std::vector<Source> Sources();
    Source SourceById(std::uint32_t id);
    // In the order of the lexicon file.
    std::vector<Compound> Compounds();

protected:
    Snapshot(Connection& connection, const std::string& lockClause);

    Connection& connection_;
    CorpusInfo info_;

private:
    void ReadInfo(const std::string& lockClause);
    void SelectWords(const std::string& clauses, const WordVisitor& visit);
    void SelectSentences(const std::string& clauses, const SentenceVisitor& visit);
    std::optional<Sentence> SelectSentence(const std::string& clauses);
    std::vector<Source> SelectSources(const std::string& clauses);
};

}  // namespace store
