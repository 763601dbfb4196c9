#include "store/Vocabulary.h"

#include <cstring>
#include <functional>
#include <limits>

#include "store/Charsets.h"
#include "store/Error.h"

namespace store {
namespace {

// No UTF-8 text holds this byte.
constexpr char kSeparator = '\xFF';
constexpr std::size_t kFirstSlots = 1024;

}  // namespace

Vocabulary::Vocabulary() : offsets_(kEos + 2, 0), slots_(kFirstSlots), tallies_(kEos + 1) {}

WordId Vocabulary::Add(const Word& word) {
    sentenceKeys_.clear();
    const std::uint32_t hash = AppendKey(word, sentenceKeys_);
    return Find(sentenceKeys_, hash);
}

// Most lookups miss the cache twice, once for the slot and once for the key. The slots of all the sentence's words
// are fetched first, then the keys they point to, so that the misses overlap instead of following one another.
void Vocabulary::Add(std::span<const Word> words, std::vector<WordId>& ids) {
    sentenceKeys_.clear();
    sentenceEnds_.clear();
    sentenceHashes_.clear();
    for (const Word& word : words) {
        const std::uint32_t hash = AppendKey(word, sentenceKeys_);
        sentenceHashes_.push_back(hash);
        sentenceEnds_.push_back(static_cast<std::uint32_t>(sentenceKeys_.size()));
        __builtin_prefetch(&slots_[FirstSlot(hash)]);
    }
    for (const std::uint32_t hash : sentenceHashes_) {
        const Slot& slot = slots_[FirstSlot(hash)];
        if (slot.hash == hash && slot.id != kEmpty) __builtin_prefetch(keys_.data() + slot.offset);
    }
    ids.clear();
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < sentenceHashes_.size(); ++i) {
        const std::string_view key = std::string_view(sentenceKeys_).substr(start, sentenceEnds_[i] - start);
        ids.push_back(Find(key, sentenceHashes_[i]));
        start = sentenceEnds_[i];
    }
}

Word Vocabulary::WordOf(WordId id) const {
    Word word;
    if (id <= kEos) {
        word[kMorph] = word[kPos] = id == kBos ? "BOS" : "EOS";
        return word;
    }
    if (id >= Size()) throw std::out_of_range("no such word");
    std::string_view rest = std::string_view(keys_).substr(offsets_[id], offsets_[id + 1] - offsets_[id]);
    for (std::string& value : word) {
        value = rest.substr(0, rest.find(kSeparator));
        rest.remove_prefix(value.size() + 1);
    }
    return word;
}

std::uint32_t Vocabulary::AppendKey(const Word& word, std::string& keys) {
    const std::size_t start = keys.size();
    for (const std::string& value : word) keys.append(value).push_back(kSeparator);
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(std::string_view(keys).substr(start)));
}

WordId Vocabulary::Find(std::string_view key, std::uint32_t hash) {
    std::size_t i = FirstSlot(hash);
    for (; slots_[i].id != kEmpty; i = (i + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[i];
        if (slot.hash == hash && slot.length == key.size() &&
            std::memcmp(keys_.data() + slot.offset, key.data(), key.size()) == 0)
            return slot.id;
    }
    if (keys_.size() + key.size() > std::numeric_limits<std::uint32_t>::max())
        throw Error("The corpus has too many distinct words; divide it into several corpora");
    const WordId id = Size();
    slots_[i] = {hash, id, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size())};
    keys_.append(key);
    offsets_.push_back(static_cast<std::uint32_t>(keys_.size()));
    tallies_.push_back({EncodedLengths(key.substr(0, key.find(kSeparator)))});
    // Half full at most, so that a probe seldom goes past its first slot.
    if (std::size_t{Size()} * 2 > slots_.size()) Grow();
    return id;
}

void Vocabulary::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.id == kEmpty) continue;
        std::size_t i = FirstSlot(slot.hash);
        while (slots_[i].id != kEmpty) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = slot;
    }
}

}  // namespace store
