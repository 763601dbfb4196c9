#pragma once

#include <string>
#include <vector>

#include "store/Records.h"

namespace trelk::test {

// A corpus written in a test: sources of sentences of words, loaded with the store's own loader.
struct TestSentence {
    std::vector<store::Word> words;
    std::vector<store::Phrase> phrases;
};

struct TestSource {
    std::string name;
    std::vector<TestSentence> sentences;
};

struct TestCorpus {
    std::vector<TestSource> sources;
    store::Spacing spacing = store::Spacing::Japanese;
    std::vector<store::Compound> compounds;
};

// Loads it into the database `name`, replacing what is there.
void Load(const TestCorpus& corpus, const std::string& name);

// A word with a surface and a part of speech, and the other values made from them.
store::Word MakeWord(const std::string& surface, const std::string& pos);

}  // namespace trelk::test
