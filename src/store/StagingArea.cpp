/*
 * Builds a new corpus in tables with the loading prefix and puts them in place of the live ones by
 * renaming. The constructor takes a server-wide lock and prepares empty tables, the caller fills
 * them, and Publish adds the keys and renames. Two flags record what there is to undo, and Release
 * acts on them both when the constructor fails and in the destructor.
 */
#include "store/StagingArea.h"

#include <span>

#include "store/Schema.h"

namespace store {
namespace {

using schema::kLive;
using schema::kLoading;
using schema::kReplaced;
using schema::Table;
using schema::Tables;

std::string Name(std::string_view prefix, const Table& table) {
    return std::string(prefix).append(table.name);
}

std::string DropAll(std::string_view prefix) {
    std::string sql = "DROP TABLE IF EXISTS ";
    for (const Table& table : Tables()) sql += Name(prefix, table) + ',';
    sql.pop_back();
    return sql;
}

std::string Renames(std::span<const Table> tables, std::string_view from, std::string_view to) {
    std::string list;
    for (const Table& table : tables) list += Name(from, table) + " TO " + Name(to, table) + ',';
    list.pop_back();
    return list;
}

// Works on its own copy of the names and strikes out those a load may have left. The view's name
// counts as the store's own only beside tavik_sentences; otherwise it is taken for something
// foreign.
bool HoldsOtherTables(std::set<std::string> names) {
    if (names.contains("tavik_sentences")) names.erase(std::string(schema::kSequenceView));
    for (const std::string_view prefix : {kLive, kLoading, kReplaced}) {
        for (const Table& table : Tables()) names.erase(Name(prefix, table));
    }
    return !names.empty();
}

}  // namespace

StagingArea::StagingArea(Connection& connection, const std::string& database, IfCorpusExists ifExists)
    : connection_(connection),
      database_(database),
      lockName_("CONCAT('tavik.', MD5(" + connection.Quote(database) + "))") {
    // Outside the try block, so that a load that fails to get the lock does not clean up tables
    // belonging to the one that holds it.
    Lock();
    try {
        Prepare(ifExists);
    } catch (...) {
        Release();
        throw;
    }
}

StagingArea::~StagingArea() {
    Release();
}

void StagingArea::Publish() {
    AddKeys();
    const std::span<const Table> tables = Tables();
    if (hasCorpus_) {
        // One statement moves both sets, so readers find either the old corpus or the new one. The
        // live names must be vacated first, as renames run from left to right.
        connection_.Execute("RENAME TABLE " + Renames(tables, kLive, kReplaced) + ',' +
                            Renames(tables, kLoading, kLive));
        // The new corpus is already live, so a failure here is not reported; the next load's
        // Prepare drops what remains.
        connection_.TryExecute(DropAll(kReplaced));
    } else {
        // The view needs its tables, and the table that marks a corpus must come last.
        connection_.Execute("RENAME TABLE " + Renames(tables.subspan(1), kLoading, kLive));
        connection_.Execute(schema::SequenceViewDefinition());
        connection_.Execute("RENAME TABLE " + Renames(tables.first(1), kLoading, kLive));
    }
    // From here on Release gives back the lock and drops nothing.
    createdDatabase_ = staged_ = false;
}

// Before the exchange, so that no reader ever sees a table without its key.
void StagingArea::AddKeys() {
    for (const Table& table : Tables()) {
        if (!table.key.empty())
            connection_.Execute("ALTER TABLE " + Name(kLoading, table) + " ADD " + std::string(table.key));
    }
}

// The wait lets the server notice that a killed load has gone.
void StagingArea::Lock() {
    if (connection_.QueryNumber("SELECT GET_LOCK(" + lockName_ + ", 10)") != 1) {
        throw Error("Another load of the corpus '" + database_ + "' is running");
    }
}

void StagingArea::Prepare(IfCorpusExists ifExists) {
    if (!connection_.SelectDatabase(database_)) {
        connection_.Execute("CREATE DATABASE " + Connection::QuoteName(database_));
        createdDatabase_ = true;
        if (!connection_.SelectDatabase(database_)) throw Error("Cannot use the database '" + database_ + "'");
    }
    const std::set<std::string> names = ListTables();
    // Only "corpus" counts. Live tables without it come from a first load that stopped before its
    // last rename, and are dropped below.
    hasCorpus_ = names.contains(Name(kLive, Tables().front()));
    if (hasCorpus_ && ifExists == IfCorpusExists::Refuse)
        throw CorpusExists("The corpus '" + database_ + "' exists already");
    if (!hasCorpus_ && HoldsOtherTables(names)) {
        throw Error("The database '" + database_ + "' holds other tables and no corpus; choose another name");
    }

    // Set before the first table is created, so that a failure halfway through still clears the
    // loading tables. The refusals above come earlier and leave the tables untouched.
    staged_ = true;
    if (!hasCorpus_) connection_.Execute("DROP VIEW IF EXISTS `sequence`");
    if (!hasCorpus_) connection_.Execute(DropAll(kLive));
    connection_.Execute(DropAll(kLoading));
    connection_.Execute(DropAll(kReplaced));
    for (const Table& table : Tables()) {
        connection_.Execute("CREATE TABLE " + Name(kLoading, table) + " (" + table.columns + ") ENGINE=InnoDB");
    }
}

std::set<std::string> StagingArea::ListTables() {
    std::set<std::string> names;
    // SHOW TABLES lists views too, which is why HoldsOtherTables has to deal with the view's name.
    connection_.Query("SHOW TABLES", [&](const Row& row) { names.emplace(row.Text(0)); });
    return names;
}

void StagingArea::Release() noexcept {
    if (createdDatabase_) {
        connection_.TryExecute("DROP DATABASE " + Connection::QuoteName(database_));
    } else if (staged_) {
        connection_.TryExecute(DropAll(kLoading));
    }
    // Comes last, so that no other load can begin while this one's tables are being dropped.
    connection_.TryExecute("DO RELEASE_LOCK(" + lockName_ + ")");
}

}  // namespace store
