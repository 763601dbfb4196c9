#include "store/Vocabulary.h"

#include "store/Charsets.h"

namespace store {
namespace {

// No UTF-8 text holds this byte.
constexpr char kSeparator = '\xFF';

}  // namespace

Vocabulary::Vocabulary() : packedWords_(kEos + 1), tallies_(kEos + 1) {}

WordId Vocabulary::Add(const Word& word) {
    key_.clear();
    for (const std::string& value : word) key_.append(value).push_back(kSeparator);
    if (const auto known = ids_.find(key_); known != ids_.end()) return known->second;
    const auto entry = ids_.emplace(key_, Size()).first;
    packedWords_.push_back(&entry->first);
    tallies_.push_back({EncodedLengths(word[kMorph])});
    return entry->second;
}

Word Vocabulary::WordOf(WordId id) const {
    Word word;
    if (id <= kEos) {
        word[kMorph] = word[kPos] = id == kBos ? "BOS" : "EOS";
        return word;
    }
    std::string_view rest = *packedWords_.at(id);
    for (std::string& value : word) {
        value = rest.substr(0, rest.find(kSeparator));
        rest.remove_prefix(value.size() + 1);
    }
    return word;
}

}  // namespace store
