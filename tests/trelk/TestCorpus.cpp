/*
 * Writes a test's in-memory corpus to a database through the store's own loader, and makes words
 * whose values can be told apart.
 */
#include "trelk/TestCorpus.h"

#include "store/Loader.h"
#include "trelk/EngineProcess.h"

namespace trelk::test {

void Load(const TestCorpus& corpus, const std::string& name) {
    store::Connection connection(TestAccount());
    store::Loader loader(connection, name, {.spacing = corpus.spacing, .ifExists = store::IfCorpusExists::Replace});
    for (const TestSource& source : corpus.sources) {
        loader.BeginSource(source.name);
        for (const TestSentence& sentence : source.sentences) {
            store::Sentence stored;
            // The stored sentence holds what AddWord returns, so its words go in first.
            for (const store::Word& word : sentence.words) stored.words.push_back(loader.AddWord(word));
            stored.phrases = sentence.phrases;
            loader.AddSentence(stored);
        }
    }
    for (const store::Compound& compound : corpus.compounds) loader.AddCompound(compound);
    loader.Commit();
}

store::Word MakeWord(const std::string& surface, const std::string& pos) {
    // 都 with 名詞 gives 都, 都r, 都p, 都, 名詞 and two empty values.
    return {surface, surface + "r", surface + "p", surface, pos, "", ""};
}

}  // namespace trelk::test
