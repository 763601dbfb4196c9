/*
 * Builds an INSERT statement in one string and posts it when it is large enough. The values each
 * leave a comma behind them, which EndRow and Flush turn to use or take away, and the head of the
 * statement stays in place for the next one.
 */
#include "store/Inserter.h"

namespace store {
namespace {

// Well below the smallest max_allowed_packet in common use.
constexpr std::size_t kStatementBytes = 256 * 1024;

}  // namespace

Inserter::Inserter(Connection& connection, std::string_view prefix, std::string_view table, Connection* second)
    : connection_(connection),
      second_(second),
      sql_(std::string("INSERT INTO ").append(prefix).append(table).append(" VALUES ")),
      headLength_(sql_.size()) {}

void Inserter::Flush() {
    if (sql_.size() == headLength_) return;
    sql_.pop_back();
    (onSecond_ ? *second_ : connection_).Post(sql_);
    // Without a second connection this stays false.
    onSecond_ = second_ && !onSecond_;
    sql_.resize(headLength_);
}

void Inserter::Append(std::uint64_t number) {
    sql_ += std::to_string(number);
    sql_ += ',';
}

void Inserter::Append(std::string_view text) {
    connection_.AppendQuoted(sql_, text);
    sql_ += ',';
}

void Inserter::Append(const Word& word) {
    for (const std::string& value : word) Append(value);
}

void Inserter::Append(const ByteCounts& counts) {
    for (const std::uint32_t count : counts.values) Append(count);
}

void Inserter::EndRow() {
    // The comma after the last value becomes the bracket: "(7,'a'," ends as "(7,'a'),".
    sql_.back() = ')';
    sql_ += ',';
    if (sql_.size() >= kStatementBytes) Flush();
}

}  // namespace store
