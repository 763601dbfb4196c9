/*
 * Answers look-ups by binary search over suffix offsets that the constructor sorts once, by their
 * text and not by word id. Holding and Ending return spans of that list, valid only while it
 * lives, and At turns one of their offsets into a word and a place in it.
 */
#include "trelk/SurfaceIndex.h"

#include <algorithm>

namespace trelk {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

SurfaceIndex::SurfaceIndex(const std::string& bytes, const std::vector<std::uint32_t>& starts)
    : bytes_(&bytes), starts_(&starts) {
    struct Entry {
        std::uint32_t at;
        std::uint32_t end;
        std::string_view Text(const std::string& bytes) const { return {bytes.data() + at, end - at}; }
    };
    std::vector<Entry> entries;
    for (std::size_t id = 0; id + 1 < starts.size(); ++id) {
        for (std::uint32_t at = starts[id]; at < starts[id + 1]; ++at) {
            if (at == starts[id] || StartsCharacter(bytes[at])) entries.push_back({at, starts[id + 1]});
        }
    }
    std::ranges::sort(entries, [&](const Entry& a, const Entry& b) { return a.Text(bytes) < b.Text(bytes); });
    suffixes_.reserve(entries.size());
    for (const Entry& entry : entries) suffixes_.push_back(entry.at);
}

std::span<const std::uint32_t> SurfaceIndex::Holding(std::string_view text) const {
    const auto first = std::ranges::partition_point(suffixes_, [&](std::uint32_t at) { return Suffix(at) < text; });
    // Suffixes that begin with the text stand together from `first` on, so a second binary search
    // finds their end.
    const auto last = std::partition_point(first, suffixes_.end(),
                                           [&](std::uint32_t at) { return Suffix(at).substr(0, text.size()) == text; });
    return {first, last};
}

std::span<const std::uint32_t> SurfaceIndex::Ending(std::string_view text) const {
    const auto first = std::ranges::partition_point(suffixes_, [&](std::uint32_t at) { return Suffix(at) < text; });
    // The text itself sorts before anything longer that begins with it, so exact matches come
    // first.
    const auto last =
        std::partition_point(first, suffixes_.end(), [&](std::uint32_t at) { return Suffix(at) == text; });
    return {first, last};
}

SurfaceIndex::Place SurfaceIndex::At(std::uint32_t suffix) const {
    // upper_bound passes over equal starts, so a word's first byte belongs to that word: starts
    // {0, 3, 5} and suffix 3 give id 1, offset 0.
    const auto next = std::ranges::upper_bound(*starts_, suffix);
    const auto id = static_cast<std::uint32_t>(next - starts_->begin() - 1);
    return {id, suffix - (*starts_)[id]};
}

std::string_view SurfaceIndex::Suffix(std::uint32_t at) const {
    const std::uint32_t end = *std::ranges::upper_bound(*starts_, at);
    return {bytes_->data() + at, end - at};
}

}  // namespace trelk
