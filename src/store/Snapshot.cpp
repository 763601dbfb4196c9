/*
 * Reads a corpus inside one transaction, which the constructor opens and the destructor rolls
 * back. The public functions mostly just choose the clauses of a query; a few private Select
 * functions run it and turn rows into records. Those records are reused from row to row, so
 * whatever outlives a visitor's call has to be copied. The corpus row is read first, since its
 * version tells whether the other tables can be understood.
 */
#include "store/Snapshot.h"

#include <algorithm>
#include <set>

#include "store/Charsets.h"
#include "store/PackedSentence.h"
#include "store/Schema.h"

namespace store {
namespace {

using std::to_string;

// Fills the values in the order of schema::kWordColumns, from firstColumn on; a query must select
// them side by side and in that order.
void ReadWord(const Row& row, int firstColumn, Word& word) {
    for (std::string& value : word) value = row.Text(firstColumn++);
}

ByteCounts ReadByteCounts(const Row& row, int firstColumn) {
    return {{row.Number(firstColumn), row.Number(firstColumn + 1), row.Number(firstColumn + 2)}};
}

// The numbers are column positions in "corpus", after the version in column 0. They must change
// together with the table's definition.
CorpusInfo ReadInfoRow(const Row& row) {
    return {.loadId = row.Number<std::uint64_t>(1),
            .revision = row.Number<std::uint64_t>(2),
            .spacing = static_cast<Spacing>(row.Number(3)),
            .sentenceCount = row.Number(4),
            .wordCount = row.Number(5),
            .distinctWordCount = row.Number(6),
            .lexiconSize = row.Number(7),
            .textLength = ReadByteCounts(row, 8)};
}

}  // namespace

// The first read fixes the moment. It also locks the table against a load's exchange, so the moment cannot lie
// before the tables that are read, as it could WITH CONSISTENT SNAPSHOT.
Snapshot::Snapshot(Connection& connection, const std::string& lockClause) : connection_(connection) {
    connection_.Execute("START TRANSACTION");
    try {
        ReadInfo(lockClause);
    } catch (const ConnectionLost&) {
        // Passed on as it is, without a rollback, since there is no connection left to send one
        // over.
        throw;
    } catch (const Error& error) {
        // A constructor that throws gets no destructor call, so the transaction must be ended
        // here, or it would stay open on the caller's connection.
        connection_.TryExecute("ROLLBACK");
        throw Error("Cannot open a corpus in the database '" + connection_.Database() + "': " + error.what());
    }
}

Snapshot::~Snapshot() {
    // This also releases the locks that hold up a load or another edit. After a commit there is
    // nothing left to undo.
    connection_.TryExecute("ROLLBACK");
}

void Snapshot::ReadInfo(const std::string& lockClause) {
    // Stays false when the table has no row, so an empty "corpus" is refused like one with a
    // different version. The other columns are read only once the version fits, as their positions
    // depend on it.
    bool understood = false;
    connection_.Query("SELECT * FROM tavik_corpus " + lockClause, [&](const Row& row) {
        understood = row.Number(0) == schema::kVersion;
        if (understood) info_ = ReadInfoRow(row);
    });
    if (!understood) throw Error("it was loaded by another version of Morvane");
}

void Snapshot::ForEachWord(const WordVisitor& visit, WordId first) {
    SelectWords("WHERE id >= " + to_string(first) + " ORDER BY id", visit);
}

std::unordered_map<WordId, Word> Snapshot::Words(std::span<const WordId> ids) {
    // Repeated ids are merged, so that the number of words found can be compared with the number
    // asked for: 7, 3, 7 becomes the list "3,7" and must yield two words.
    const std::set<WordId> distinct(ids.begin(), ids.end());
    std::string list;
    for (const WordId id : distinct) list += (list.empty() ? "" : ",") + to_string(id);
    std::unordered_map<WordId, Word> words;
    // "IN ()" is not valid SQL, so an empty request ends before the query.
    if (list.empty()) return words;
    SelectWords("WHERE id IN (" + list + ")", [&](const LexiconEntry& entry) { words.emplace(entry.id, entry.word); });
    if (words.size() != distinct.size()) throw Error("A word is missing from the corpus's lexicon");
    return words;
}

// Looks in two places: the lexicon, for surfaces equal to the received form, and the lossy
// surfaces, for words whose form in this encoding is recorded separately. Neither query sorts, so
// the merged list is sorted at the end.
std::vector<LexiconEntry> Snapshot::WordsWithSurface(std::string_view surface, Charset charset) {
    const std::string received = connection_.Quote(AsReceived(surface, charset));
    std::vector<LexiconEntry> entries;
    const auto collect = [&](const LexiconEntry& entry) {
        if (entry.id > kEos) entries.push_back(entry);
    };
    SelectWords("WHERE morph = " + received, collect);
    SelectWords("JOIN tavik_lossy_surfaces ON word = id WHERE encoding = " + to_string(static_cast<int>(charset)) +
                    " AND received = " + received,
                collect);
    std::ranges::sort(entries, [](const LexiconEntry& a, const LexiconEntry& b) {
        // Frequencies are swapped between the sides and ids are not, which sorts the first
        // downwards and the second upwards. Words 9 and 4 with frequency 5 and word 12 with
        // frequency 7 come out as 12, 4, 9.
        return std::pair(b.frequency, a.id) < std::pair(a.frequency, b.id);
    });
    return entries;
}

void Snapshot::ForEachSentence(const SentenceVisitor& visit) {
    SelectSentences("ORDER BY id", visit);
}

void Snapshot::ForEachSentenceBetween(std::uint32_t first, std::uint32_t last, const SentenceVisitor& visit) {
    SelectSentences("WHERE id BETWEEN " + to_string(first) + " AND " + to_string(last) + " ORDER BY id", visit);
}

// The revision itself is excluded, so a caller can pass the last one it has seen. "edits" has one
// row per sentence, so a sentence edited several times comes once.
void Snapshot::ForEachSentenceChangedSince(std::uint64_t revision, const SentenceVisitor& visit) {
    SelectSentences("JOIN tavik_edits ON sentence = id WHERE revision > " + to_string(revision) + " ORDER BY sentence",
                    visit);
}

std::optional<Sentence> Snapshot::SentenceById(std::uint32_t id) {
    return SelectSentence("WHERE id = " + to_string(id));
}

// Searches in two steps, because the start columns have no key. The last landmark at or before the
// position gives a first id, and only the 32 sentences from there are compared. From landmark
// sentence 64 these are 64 to 95; if they start at 100, 150, 210 and so on, position 180 finds
// sentence 65.
std::optional<Sentence> Snapshot::SentenceAt(std::uint32_t position, Charset charset) {
    if (position >= info_.textLength[charset]) return std::nullopt;
    const std::string notAfter = " <= " + to_string(position);
    const std::uint64_t first = connection_.QueryNumber(
        "SELECT sentence FROM tavik_landmarks WHERE encoding = " + to_string(static_cast<int>(charset)) + " AND start" +
        notAfter + " ORDER BY start DESC LIMIT 1");
    return SelectSentence("WHERE id >= " + to_string(first) + " AND id < " +
                          to_string(first + schema::kSentencesPerLandmark) + " AND " + schema::StartColumn(charset) +
                          notAfter + " ORDER BY id DESC LIMIT 1");
}

std::vector<Source> Snapshot::Sources() {
    return SelectSources("ORDER BY id");
}

Source Snapshot::SourceById(std::uint32_t id) {
    const std::vector<Source> sources = SelectSources("WHERE id = " + to_string(id));
    if (sources.empty()) throw Error("The corpus has no source " + to_string(id));
    return sources.front();
}

std::vector<Compound> Snapshot::Compounds() {
    std::vector<Compound> compounds;
    connection_.Query("SELECT depth," + schema::kWordColumns + " FROM tavik_structures ORDER BY id",
                      [&](const Row& row) {
                          std::vector<Compound>* siblings = &compounds;
                          // Goes down through the last compound of each level. Depths 0, 1, 2, 1
                          // give a compound with two children, the first of which has a child of
                          // its own. This relies on the rows coming in id order, parents before
                          // children.
                          for (auto depth = row.Number(0); depth > 0 && !siblings->empty(); --depth)
                              siblings = &siblings->back().children;
                          ReadWord(row, 1, siblings->emplace_back().word);
                      });
    return compounds;
}

void Snapshot::SelectWords(const std::string& clauses, const WordVisitor& visit) {
    LexiconEntry entry;
    connection_.Query("SELECT id,frequency," + schema::kWordColumns + " FROM tavik_lexicon " + clauses,
                      [&](const Row& row) {
                          entry.id = row.Number(0);
                          entry.frequency = row.Number(1);
                          ReadWord(row, 2, entry.word);
                          visit(entry);
                      });
}

void Snapshot::SelectSentences(const std::string& clauses, const SentenceVisitor& visit) {
    Sentence sentence;
    // Only this table's columns are selected, so that a JOIN in the clauses cannot shift the
    // positions read below.
    connection_.Query("SELECT tavik_sentences.* FROM tavik_sentences " + clauses, [&](const Row& row) {
        sentence.id = row.Number(0);
        sentence.source = row.Number(1);
        sentence.start = ReadByteCounts(row, 2);
        Unpack(row.Text(5), row.Text(6), row.Text(7), sentence);
        visit(sentence);
    });
}

std::optional<Sentence> Snapshot::SelectSentence(const std::string& clauses) {
    std::optional<Sentence> found;
    // The copy is needed because the visited record belongs to SelectSentences. If several rows
    // matched, the last would win, so callers select by id or with LIMIT 1.
    SelectSentences(clauses, [&](const Sentence& sentence) { found = sentence; });
    return found;
}

std::vector<Source> Snapshot::SelectSources(const std::string& clauses) {
    std::vector<Source> sources;
    connection_.Query("SELECT id,name,first_sentence,sentences FROM tavik_sources " + clauses, [&](const Row& row) {
        sources.push_back({row.Number(0), std::string(row.Text(1)), row.Number(2), row.Number(3)});
    });
    return sources;
}

}  // namespace store
