#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/Connection.h"

namespace engine {

// One row of a corpus's `sequence`: a word's phrase, its phrase's head, and the label.
struct DependencyRecord {
    std::int32_t bid = 0;    // phrases count from 1; 0 is none
    std::int32_t depid = 0;  // likewise
    std::string deprel;      // the bytes as the database holds them

    bool operator==(const DependencyRecord&) const = default;
};

// Reads one sentence's phrase structure straight from the corpus database, for the tree view. One connection per
// lookup, made on the thread that uses it.
class DependencyDb {
public:
    // The database of a corpus is named like the corpus. Throws store::Error when it cannot connect or has no such
    // database.
    DependencyDb(const store::Account& account, const std::string& corpusName);

    // Appends one record per word of the sentence, boundary words included, in order; none for an id that has no
    // sentence. Throws store::Error when closed or when the query fails.
    void QueryDependencies(std::int32_t sentenceId, std::vector<DependencyRecord>& records);
    void Close() { connection_.reset(); }

private:
    std::unique_ptr<store::Connection> connection_;
};

}  // namespace engine
