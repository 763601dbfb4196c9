#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/Error.h"
#include "store/Row.h"

struct st_mysql;

namespace store {

// All texts are UTF-8. The server "localhost" is reached through the socket named by MYSQL_UNIX_PORT, "name:port" on
// that port, and any other name on port 3306.
struct Account {
    std::string server;
    std::string user;
    std::string password;

    bool operator==(const Account&) const = default;
};

// One session with a MySQL or MariaDB server, for one thread at a time. Texts travel and compare as bytes.
// Every failure throws Error, or ConnectionLost.
class Connection {
public:
    // Gives up after a few seconds. The error's text is the client library's own.
    explicit Connection(const Account& account);
    Connection(const Account& account, const std::string& database);

    std::vector<std::string> ListDatabases();
    // False when there is no such database, or none that this user may see.
    bool SelectDatabase(const std::string& name);
    // The one selected last.
    const std::string& Database() const { return database_; }

    void Execute(std::string_view sql);
    // Like Execute, but lets the caller work while the server does. A failure is thrown by the next statement.
    void Post(std::string_view sql);
    // Streams the result: `onRow` must not use this connection.
    void Query(std::string_view sql, const std::function<void(const Row&)>& onRow);
    // The first column of the last row; 0 without rows.
    std::uint64_t QueryNumber(std::string_view sql);
    // For clean-up in destructors. False when the statement failed.
    bool TryExecute(std::string_view sql) noexcept;

    // A value, and the name of a database or table, as they must stand in a statement.
    std::string Quote(std::string_view value) const;
    void AppendQuoted(std::string& sql, std::string_view value) const;
    static std::string QuoteName(std::string_view name);

private:
    void AwaitPosted();
    [[noreturn]] void Fail() const;

    std::unique_ptr<st_mysql, void (*)(st_mysql*)> handle_;
    std::string database_;
    bool posted_ = false;
};

}  // namespace store
