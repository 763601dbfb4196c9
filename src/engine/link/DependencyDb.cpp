/*
 * Reads a sentence's phrase structure with one query on a connection that is opened in the
 * constructor and held until Close.
 */
#include "engine/link/DependencyDb.h"

#include <algorithm>

namespace engine {
namespace {

// Negative numbers become 0, the value for no phrase, so -1 is stored as 0.
std::int32_t PhraseNumber(const store::Row& row, int column) {
    return std::max(row.Number<std::int32_t>(column), 0);
}

}  // namespace

DependencyDb::DependencyDb(const store::Account& account, const std::string& corpusName)
    : connection_(std::make_unique<store::Connection>(account, corpusName)) {}

void DependencyDb::QueryDependencies(std::int32_t sentenceId, std::vector<DependencyRecord>& records) {
    if (!connection_) throw store::Error("The dependency lookup is closed");
    const std::string sql =
        "select bid,depid,deprel from sequence where senid=" + std::to_string(sentenceId) + " order by id";
    connection_->Query(sql, [&](const store::Row& row) {
        // The column numbers follow the select list above; records already in the vector stay.
        records.push_back({PhraseNumber(row, 0), PhraseNumber(row, 1), std::string(row.Text(2))});
    });
}

}  // namespace engine
