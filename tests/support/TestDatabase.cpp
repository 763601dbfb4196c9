/*
 * Gives each test a database name that tests running at the same time do not share. The database
 * of that name is dropped both before and after use, each time over a fresh connection with the
 * account from the environment.
 */
#include "support/TestDatabase.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace test {

store::Account DatabaseAccount() {
    const char* user = std::getenv("TAVIK_DB_USER");
    const char* password = std::getenv("TAVIK_DB_PASSWORD");
    if (!user || !password || !std::getenv("MYSQL_UNIX_PORT"))
        throw std::runtime_error("Run the tests under scripts/database, which starts their server");
    return {"localhost", user, password};
}

TestDatabase::TestDatabase(const std::string& stem) {
    static std::atomic<int> counter;
    // In process 4711 the default stem gives test_4711_0, then test_4711_1: the pid separates
    // processes, the counter objects within one.
    name_ = stem + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    store::Connection(DatabaseAccount()).Execute("DROP DATABASE IF EXISTS " + store::Connection::QuoteName(name_));
}

TestDatabase::~TestDatabase() {
    try {
        store::Connection(DatabaseAccount())
            .TryExecute("DROP DATABASE IF EXISTS " + store::Connection::QuoteName(name_));
    } catch (...) {
        // The server has gone; it takes its databases with it.
    }
}

}  // namespace test
