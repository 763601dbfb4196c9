/*
 * Tests the lookup of a sentence's dependency rows against a real database server. One test fills
 * a database through the store's loader and another builds the table by hand, to reach values such
 * as NULL and negative numbers. QueryDependencies appends to the caller's vector, and failures
 * come as exceptions, never as an empty result.
 */
#include <gtest/gtest.h>

#include "engine/link/DependencyDb.h"
#include "store/Loader.h"
#include "support/TestDatabase.h"

namespace engine {
namespace {

store::Word MakeWord(const std::string& morph) {
    store::Word word;
    word[store::kMorph] = morph;
    return word;
}

TEST(DependencyDb, GivesARowPerWordOfTheSentenceWithBoundaryWords) {
    test::TestDatabase database;
    {
        // The block closes the loading connection after the commit, before the lookup opens its
        // own.
        store::Connection connection(test::DatabaseAccount());
        store::Loader loader(connection, database.Name(), {});
        loader.BeginSource("a");
        store::Sentence sentence;
        for (const char* surface : {"本", "を", "読む"}) sentence.words.push_back(loader.AddWord(MakeWord(surface)));
        // Each phrase gives its word count, the phrase it depends on and the relation. The first
        // covers two words, so {1, 2, "D"} appears twice below; the second covers one and gives
        // {2, 0, ""}. The {0, 0, ""} at each end are the boundary words.
        sentence.phrases = {{2, 2, "D"}, {1, 0, ""}};
        loader.AddSentence(sentence);
        loader.Commit();
    }
    DependencyDb lookup(test::DatabaseAccount(), database.Name());
    // This record must survive, since the query adds rows behind what the vector already holds.
    std::vector<DependencyRecord> records{{9, 9, "kept"}};
    lookup.QueryDependencies(0, records);
    EXPECT_EQ(records, (std::vector<DependencyRecord>{
                           {9, 9, "kept"}, {0, 0, ""}, {1, 2, "D"}, {1, 2, "D"}, {2, 0, ""}, {0, 0, ""}}));

    records.clear();
    // An unknown sentence number is no error and adds nothing.
    lookup.QueryDependencies(42, records);
    EXPECT_TRUE(records.empty());

    lookup.Close();
    EXPECT_THROW(lookup.QueryDependencies(0, records), std::exception);
}

// The lookup reads any database with a table of that name, as older corpora have.
TEST(DependencyDb, TakesNegativeNumbersAsNoneAndNullsAsEmpty) {
    test::TestDatabase database;
    store::Connection connection(test::DatabaseAccount());
    connection.Execute("CREATE DATABASE " + store::Connection::QuoteName(database.Name()));
    connection.SelectDatabase(database.Name());
    connection.Execute("CREATE TABLE sequence (id INT, senid INT, bid INT, depid INT, deprel BLOB)");
    // Row 2 is inserted before row 1 to show that results follow id. A bid or depid of -1 becomes
    // 0, the NULL relation becomes empty, and the row of sentence 41 stays out.
    connection.Execute("INSERT INTO sequence VALUES (2,42,-1,3,'P'),(1,42,1,-1,NULL),(1,41,5,5,'x')");
    DependencyDb lookup(test::DatabaseAccount(), database.Name());
    std::vector<DependencyRecord> records;
    lookup.QueryDependencies(42, records);
    EXPECT_EQ(records, (std::vector<DependencyRecord>{{1, 0, ""}, {0, 3, "P"}}));

    connection.Execute("DROP TABLE sequence");
    EXPECT_THROW(lookup.QueryDependencies(42, records), std::exception);
}

TEST(DependencyDb, ThrowsWhenItCannotConnect) {
    store::Account wrong = test::DatabaseAccount();
    EXPECT_THROW(DependencyDb(wrong, "no such corpus"), std::exception);
    wrong.password += "x";
    // The mysql database exists on the server, so here it is the changed password that makes the
    // connection fail.
    EXPECT_THROW(DependencyDb(wrong, "mysql"), std::exception);
}

}  // namespace
}  // namespace engine
