/*
 * Makes two kinds of row from one word: its entry in the lexicon, and a lossy surface for each
 * encoding that changes its kMorph value on the way there and back.
 */
#include "store/LexiconWriter.h"

#include "store/Charsets.h"

namespace store {

LexiconWriter::LexiconWriter(Connection& connection, std::string_view prefix)
    : words_(connection, prefix, "lexicon"), lossySurfaces_(connection, prefix, "lossy_surfaces") {}

void LexiconWriter::Add(WordId id, const Word& word, std::uint32_t frequency) {
    words_.Add(id, frequency, word);
    for (const Charset charset : kCharsets) {
        const std::string received = AsReceived(word[kMorph], charset);
        if (received != word[kMorph]) lossySurfaces_.Add(id, charset, received);
    }
}

void LexiconWriter::Flush() {
    words_.Flush();
    lossySurfaces_.Flush();
}

}  // namespace store
