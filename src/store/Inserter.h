#pragma once

#include <string>
#include <string_view>

#include "store/Connection.h"
#include "store/Records.h"

namespace store {

// Gathers the rows of one table into large statements, and posts each while the caller makes the next. Given a
// second connection, it posts the statements on the two in turn, so that the server takes two at once.
class Inserter {
public:
    Inserter(Connection& connection, std::string_view prefix, std::string_view table, Connection* second = nullptr);

    template <class... Values>
    void Add(const Values&... values) {
        sql_ += '(';
        (Append(values), ...);
        EndRow();
    }

    // Posts the rows that are left. As with Connection::Post, the next statement on the same connection throws
    // their failure.
    void Flush();

private:
    void Append(std::uint64_t number);
    void Append(Charset charset) { Append(static_cast<std::uint64_t>(charset)); }
    void Append(std::string_view text);
    void Append(const Word& word);
    void Append(const ByteCounts& counts);
    void EndRow();

    Connection& connection_;
    Connection* second_;
    bool onSecond_ = false;
    std::string sql_;
    std::size_t headLength_;
};

}  // namespace store
