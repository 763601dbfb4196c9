#include "store/Vocabulary.h"

#include <cstring>
#include <limits>
#include <string_view>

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
    return Find(word, HashOf(word));
}

// Most lookups miss the cache twice, once for the slot and once for the key. The slots of all the sentence's words
// are fetched first, then the keys they point to, so that the misses overlap instead of following one another.
void Vocabulary::Add(std::span<const Word> words, std::vector<WordId>& ids) {
    sentenceHashes_.clear();
    for (const Word& word : words) {
        const std::uint32_t hash = HashOf(word);
        sentenceHashes_.push_back(hash);
        __builtin_prefetch(&slots_[FirstSlot(hash)]);
    }
    for (const std::uint32_t hash : sentenceHashes_) {
        const Slot& slot = slots_[FirstSlot(hash)];
        if (slot.hash == hash && slot.id != kEmpty) __builtin_prefetch(keys_.data() + slot.offset);
    }
    ids.clear();
    for (std::size_t i = 0; i < words.size(); ++i) ids.push_back(Find(words[i], sentenceHashes_[i]));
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

// Eight bytes at a time, with each value's length, so that values that split the same bytes differently differ.
std::uint32_t Vocabulary::HashOf(const Word& word) {
    std::uint64_t hash = 0;
    const auto mix = [&hash](std::uint64_t bytes) {
        hash = (hash ^ bytes) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
    };
    for (const std::string& value : word) {
        const char* byte = value.data();
        std::size_t left = value.size();
        for (; left >= 8; left -= 8, byte += 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, byte, 8);
            mix(bytes);
        }
        // The last bytes in at most three loads, so that the short values of most words cost little.
        std::uint64_t rest = std::uint64_t{value.size()} << 56;
        if (left >= 4) {
            std::uint32_t four = 0;
            std::memcpy(&four, byte + left - 4, 4);
            rest ^= std::uint64_t{four} << 24;
            left -= 4;
        }
        if (left >= 2) {
            std::uint16_t two = 0;
            std::memcpy(&two, byte + left - 2, 2);
            rest ^= std::uint64_t{two} << 8;
            left -= 2;
        }
        if (left == 1) rest ^= static_cast<unsigned char>(byte[0]);
        mix(rest);
    }
    return static_cast<std::uint32_t>(hash);
}

bool Vocabulary::Matches(const Slot& slot, const Word& word) const {
    std::string_view key(keys_.data() + slot.offset, slot.length);
    for (const std::string& value : word) {
        if (key.size() <= value.size() || key[value.size()] != kSeparator || !key.starts_with(value)) return false;
        key.remove_prefix(value.size() + 1);
    }
    return key.empty();
}

WordId Vocabulary::Find(const Word& word, std::uint32_t hash) {
    std::size_t i = FirstSlot(hash);
    for (; slots_[i].id != kEmpty; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i].hash == hash && Matches(slots_[i], word)) return slots_[i].id;
    }
    const std::size_t offset = keys_.size();
    for (const std::string& value : word) keys_.append(value).push_back(kSeparator);
    if (keys_.size() > std::numeric_limits<std::uint32_t>::max()) {
        keys_.resize(offset);
        throw TooLarge("The corpus has too many distinct words; divide it into several corpora");
    }
    const WordId id = Size();
    slots_[i] = {hash, id, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(keys_.size() - offset)};
    offsets_.push_back(static_cast<std::uint32_t>(keys_.size()));
    tallies_.push_back({EncodedLengths(word[kMorph])});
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
