/*
 * Runs statements on one MySQL session in two halves: Post sends a statement and marks it as
 * posted, and AwaitPosted collects the reply. The protocol takes one statement at a time, so
 * whatever comes next must collect the earlier reply first, and that is where a posted statement's
 * failure surfaces. Query joins the halves and then streams the rows. Fail turns the library's
 * last error into ConnectionLost or a plain Error.
 */
#include "store/Connection.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace store {
namespace {

constexpr unsigned kPort = 3306;
// Bounds the connection and the server's greeting alike, so that a server that never answers is told within 5 s.
constexpr unsigned kConnectSeconds = 4;
// MySQL's code for a session that it closed because it was idle.
constexpr unsigned kClosedWhenIdle = 4031;

bool MeansLostConnection(unsigned code) {
    return code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST || code == CR_SERVER_LOST_EXTENDED ||
           code == ER_SERVER_SHUTDOWN || code == ER_CONNECTION_KILLED || code == ER_NET_ERROR_ON_WRITE ||
           code == CR_ERR_NET_WRITE || code == CR_ERR_NET_READ || code == kClosedWhenIdle;
}

struct Address {
    std::string host;
    unsigned port = kPort;
};

// "name:port" reaches a server on a port of its own; a name with no colon, or with several (an IPv6 address), is
// on the usual port.
Address AddressOf(const std::string& server) {
    const std::size_t colon = server.find(':');
    if (colon == std::string::npos || colon == 0 || server.find(':', colon + 1) != std::string::npos) return {server};
    const std::string digits = server.substr(colon + 1);
    // At most five digits keep std::stoul within range. "db:3307" gives host "db" and port 3307,
    // while "db:x" and "db:0" are taken whole as a host on the usual port.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return {server};
    }
    const unsigned long port = std::stoul(digits);
    if (port == 0 || port > 65535) return {server};
    return {server.substr(0, colon), static_cast<unsigned>(port)};
}

void SetOptions(MYSQL* handle) {
    const unsigned off = 0;
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &kConnectSeconds);
    mysql_options(handle, MYSQL_OPT_LOCAL_INFILE, &off);
    // The server then converts no text in either direction, and mysql_real_escape_string looks at
    // single bytes.
    mysql_options(handle, MYSQL_SET_CHARSET_NAME, "binary");
}

}  // namespace

Connection::Connection(const Account& account) : handle_(mysql_init(nullptr), mysql_close) {
    if (!handle_) throw Error("Out of memory");
    // Options such as the timeout and the character set count only when they are set before
    // mysql_real_connect.
    SetOptions(handle_.get());
    // The library reads the variable only once in a process's life.
    const char* socket = std::getenv("MYSQL_UNIX_PORT");
    const Address address = AddressOf(account.server);
    if (!mysql_real_connect(handle_.get(), address.host.c_str(), account.user.c_str(), account.password.c_str(),
                            nullptr, address.port, socket, 0)) {
        throw Error(mysql_error(handle_.get()));
    }
    // In strict mode the server refuses a value that does not fit its column instead of cutting
    // it.
    Execute("SET sql_mode='STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION', autocommit=1, innodb_lock_wait_timeout=20");
    Execute("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ");
}

Connection::Connection(const Account& account, const std::string& database) : Connection(account) {
    if (!SelectDatabase(database)) throw Error("There is no corpus '" + database + "' on " + account.server);
}

std::vector<std::string> Connection::ListDatabases() {
    std::vector<std::string> names;
    Query("SHOW DATABASES", [&](const Row& row) { names.emplace_back(row.Text(0)); });
    return names;
}

bool Connection::SelectDatabase(const std::string& name) {
    AwaitPosted();
    // c_str() would end at the zero byte, so "a\0b" would select the database "a".
    if (name.find('\0') != std::string::npos) return false;
    if (mysql_select_db(handle_.get(), name.c_str()) != 0) {
        // A lost session must not pass for a missing database; other failures give false.
        if (MeansLostConnection(mysql_errno(handle_.get()))) Fail();
        return false;
    }
    database_ = name;
    return true;
}

void Connection::Execute(std::string_view sql) {
    Query(sql, [](const Row&) {});
}

// The rows of a result are not fetched here, so a caller outside this class must post only
// statements that return none.
void Connection::Post(std::string_view sql) {
    AwaitPosted();
    if (mysql_send_query(handle_.get(), sql.data(), sql.size()) != 0) Fail();
    posted_ = true;
}

void Connection::Query(std::string_view sql, const std::function<void(const Row&)>& onRow) {
    Post(sql);
    AwaitPosted();
    // Null for a statement without a result set. Otherwise the deleter reads off the rows not yet
    // fetched, so the session stays usable when `onRow` throws.
    const std::unique_ptr<MYSQL_RES, void (*)(MYSQL_RES*)> result(mysql_use_result(handle_.get()), mysql_free_result);
    while (MYSQL_ROW values = result ? mysql_fetch_row(result.get()) : nullptr) {
        onRow(Row(values, mysql_fetch_lengths(result.get())));
    }
    // A null result or row can mean the end as well as a failure; only the error code tells them
    // apart.
    if (mysql_errno(handle_.get()) != 0) Fail();
}

std::uint64_t Connection::QueryNumber(std::string_view sql) {
    std::uint64_t number = 0;
    Query(sql, [&](const Row& row) { number = row.Number<std::uint64_t>(0); });
    return number;
}

bool Connection::TryExecute(std::string_view sql) noexcept {
    // Collects the reply to a posted statement but drops its failure, since nothing may be thrown
    // here.
    if (std::exchange(posted_, false)) mysql_read_query_result(handle_.get());
    return mysql_real_query(handle_.get(), sql.data(), sql.size()) == 0;
}

std::string Connection::Quote(std::string_view value) const {
    std::string sql;
    AppendQuoted(sql, value);
    return sql;
}

void Connection::AppendQuoted(std::string& sql, std::string_view value) const {
    sql += '\'';
    const std::size_t start = sql.size();
    // Room for the worst case, in which every byte is escaped, and for the zero byte that the
    // library adds. For "it's" that is 9 bytes; the call returns 5, and the second resize cuts the
    // rest.
    sql.resize(start + 2 * value.size() + 1);
    sql.resize(start + mysql_real_escape_string(handle_.get(), &sql[start], value.data(), value.size()));
    sql += '\'';
}

std::string Connection::QuoteName(std::string_view name) {
    std::string sql = "`";
    // A backtick inside the name is doubled, so a`b becomes `a``b`.
    for (const char c : name) sql.append(c == '`' ? 2 : 1, c);
    return sql + '`';
}

void Connection::AwaitPosted() {
    // The mark is cleared before the reply is read, so a failure is thrown once and the next
    // statement starts afresh.
    if (std::exchange(posted_, false) && mysql_read_query_result(handle_.get()) != 0) Fail();
}

void Connection::Fail() const {
    const std::string text = mysql_error(handle_.get());
    if (MeansLostConnection(mysql_errno(handle_.get()))) throw ConnectionLost(text);
    throw Error(text);
}

}  // namespace store
