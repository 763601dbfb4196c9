/*
 * Reads a stored corpus back for tests, each call building its own database access under the test
 * account and returning results by value.
 */
#include "trelk/StoredCorpus.h"

#include "store/Snapshot.h"
#include "trelk/EngineProcess.h"

namespace trelk::test {

std::vector<SequenceRow> SequenceOf(const std::string& corpus, std::uint32_t sentence) {
    std::vector<SequenceRow> rows;
    engine::DependencyDb(TestAccount(), corpus).QueryDependencies(static_cast<std::int32_t>(sentence), rows);
    return rows;
}

StoredWords WordsOf(const std::string& corpus, std::uint32_t sentence) {
    store::Connection connection(TestAccount(), corpus);
    store::Snapshot snapshot(connection);
    // An id with no stored sentence fails here, in value().
    const store::Sentence stored = snapshot.SentenceById(sentence).value();
    const auto words = snapshot.Words(stored.words);
    StoredWords result{stored.words, {}, stored.phrases};
    // Looking up by id restores sentence order and repeats: ids 7, 3, 7 give three words, so
    // words[i] belongs to ids[i].
    for (const store::WordId id : stored.words) result.words.push_back(words.at(id));
    return result;
}

store::CorpusInfo InfoOf(const std::string& corpus) {
    store::Connection connection(TestAccount(), corpus);
    return store::Snapshot(connection).Info();
}

}  // namespace trelk::test
