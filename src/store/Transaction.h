#pragma once

#include <map>

#include "store/Snapshot.h"

namespace store {

// One edit of a corpus. It waits for any other edit to end, reads the latest state and its own changes, and stores
// nothing unless Commit returns. Frequencies and the counts of Info() are brought up to date by Commit.
class Transaction : public Snapshot {
public:
    explicit Transaction(Connection& connection) : Snapshot(connection, "FOR UPDATE") {}

    // The id of the word with exactly these values, which is added to the lexicon when it is new.
    WordId AddWord(const Word& word);
    // Stores the words and phrases of the sentence with this id. Throws Error if its text would change.
    void Replace(const Sentence& sentence);
    // The last call on a transaction, but for Info(), whose revision is then that of this edit.
    void Commit();

private:
    void RequireSameText(const Sentence& stored, const Sentence& sentence);
    void ExtendOrdinals(std::size_t wordCount);
    void ApplyFrequencyChange(WordId id, std::int64_t change);

    std::map<WordId, std::int64_t> frequencyChanges_;
};

}  // namespace store
