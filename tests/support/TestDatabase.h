#pragma once

#include <string>

#include "store/Connection.h"

namespace test {

// The account of the throw-away server that scripts/database starts around the tests.
store::Account DatabaseAccount();

// A database name of its own for each test, since tests run in parallel on one server. It drops the database when
// it goes.
class TestDatabase {
public:
    // The name starts with `stem`, which may hold any character.
    explicit TestDatabase(const std::string& stem = "test");
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace test
