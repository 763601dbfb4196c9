#pragma once

#include <set>
#include <string>

#include "store/Connection.h"

namespace store {

enum class IfCorpusExists { Refuse, Replace };

class CorpusExists : public Error {
public:
    using Error::Error;
};

// The empty tables that a load fills, beside the corpus that is there. One load at a time has them. They vanish
// unless they are published; those that a killed load leaves behind are cleared by the next.
class StagingArea {
public:
    // Selects the database, which is created if need be. Refuses one that holds other tables and no corpus.
    StagingArea(Connection& connection, const std::string& database, IfCorpusExists ifExists);
    StagingArea(const StagingArea&) = delete;
    StagingArea& operator=(const StagingArea&) = delete;
    ~StagingArea();

    // Adds the secondary keys, then makes the tables the corpus, in one step.
    void Publish();

private:
    void AddKeys();
    void Lock();
    void Prepare(IfCorpusExists ifExists);
    std::set<std::string> ListTables();
    void Release() noexcept;

    Connection& connection_;
    std::string database_;
    std::string lockName_;
    bool createdDatabase_ = false;
    bool staged_ = false;
    bool hasCorpus_ = false;
};

}  // namespace store
