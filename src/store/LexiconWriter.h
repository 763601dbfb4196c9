#pragma once

#include "store/Inserter.h"

namespace store {

// Writes new words, with the surfaces under which the encodings that cannot carry them will ask for them.
class LexiconWriter {
public:
    LexiconWriter(Connection& connection, std::string_view prefix);

    void Add(WordId id, const Word& word, std::uint32_t frequency);
    void Flush();

private:
    Inserter words_;
    Inserter lossySurfaces_;
};

}  // namespace store
