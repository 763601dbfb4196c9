/*
 * Grows patterns one symbol at a time. Each level projects the occurrences of the current pattern
 * onto every symbol that can follow, prunes those projections, and recurses into the ones that
 * still have enough support. A pattern is handed to the output only when no extension survives, so
 * output comes from the leaves of the recursion. The current pattern lives in one shared member,
 * pushed and popped around each recursive call, and the abort flag is checked between steps so
 * that a stopped run unwinds quickly.
 */
#include "zenko/collocation/SequenceMiner.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace zenko {
namespace {

// Extensions look at the abort flag this often, so that a wide scan stops as soon as a narrow one.
constexpr std::size_t kAbortStride = 1024;

// Positions only grow, so the difference is at least 1: more than one word between k - 1 and k.
bool WideGap(const std::vector<std::size_t>& positions, std::size_t k) {
    return positions[k] - positions[k - 1] > 2;
}

}  // namespace

void SequenceMiner::Database::Append(Occurrence occurrence) {
    // Comparing with the last occurrence alone is enough only because occurrences arrive in
    // sentence order. Three occurrences in sentences 4, 4 and 6 give a support of 2.
    if (occurrences.empty() || occurrences.back().sentence != occurrence.sentence) ++support;
    occurrences.push_back(std::move(occurrence));
}

void SequenceMiner::Database::Recount() {
    support = 0;
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        if (i == 0 || occurrences[i].sentence != occurrences[i - 1].sentence) ++support;
    }
}

// The sentences and the abort flag are held by reference, so both must outlive the miner. The
// index of places is built once here, so the sentences must not change afterwards either.
SequenceMiner::SequenceMiner(const std::vector<std::vector<std::uint32_t>>& sentences, Limits limits,
                             const std::atomic<bool>& abort)
    : sentences_(sentences), limits_(limits), abort_(abort) {
    for (std::size_t s = 0; s < sentences.size(); ++s) {
        const auto& sentence = sentences[s];
        for (std::size_t j = 0; j < sentence.size(); ++j) {
            const std::uint32_t symbol = sentence[j];
            if (symbol >= places_.size()) places_.resize(symbol + 1);
            places_[symbol].emplace_back(s, j);
        }
    }
}

void SequenceMiner::Run(const Output& output) {
    output_ = output;
    Database initial;
    // One occurrence without positions per sentence stands for the empty pattern, from which the
    // first round may start at any word.
    for (std::size_t s = 0; s < sentences_.size(); ++s) initial.Append({s, {}, 0});
    pattern_.clear();
    Mine(initial, true);
}

std::map<std::uint32_t, SequenceMiner::Database> SequenceMiner::Extensions(const Database& database, bool first) {
    std::map<std::uint32_t, Database> extensions;
    std::size_t done = 0;
    for (const Occurrence& occurrence : database.occurrences) {
        if (++done % kAbortStride == 0 && Aborted()) return {};
        const auto& sentence = sentences_[occurrence.sentence];
        const std::size_t next = occurrence.positions.empty() ? 0 : occurrence.positions.back() + 1;
        for (unsigned i = 0;; ++i) {
            // Take sentence 5 0 7 with the pattern at position 0. The stop word at position 1 is
            // skipped but still widens the gap, so 7 is reached with i = 1 and keyed with the gap
            // bit, provided maxGapWidth and maxGaps are at least 1. The first round has no gap
            // limit and sets no gap bit.
            const std::size_t w = next + i;
            if (w >= sentence.size() || (!first && i > limits_.maxGapWidth)) break;
            const std::uint32_t symbol = sentence[w];
            if (symbol == 0) continue;
            const std::uint32_t key = !first && i > 0 ? symbol | kGapBit : symbol;
            Occurrence extended{occurrence.sentence, occurrence.positions, occurrence.gaps};
            if (!extended.positions.empty() && w > next) ++extended.gaps;
            if (extended.gaps > limits_.maxGaps) continue;
            extended.positions.push_back(w);
            extensions[key].Append(std::move(extended));
        }
    }
    return extensions;
}

// Walks back to the nearest symbol with the gap bit and returns the plain ids from there on. For
// 5, 7 with the bit, 8 it gives 7 8; a pattern without a gap is returned whole.
std::vector<std::uint32_t> SequenceMiner::LastBlock() const {
    std::size_t start = 0;
    for (std::size_t i = pattern_.size(); i-- > 0;) {
        if (pattern_[i].first & kGapBit) {
            start = i;
            break;
        }
    }
    std::vector<std::uint32_t> block;
    for (std::size_t i = start; i < pattern_.size(); ++i) block.push_back(pattern_[i].first & ~kGapBit);
    return block;
}

// Counts the places, not the sentences, where the block stands whole and a word other than a stop word precedes it.
bool SequenceMiner::LeftExtendable(const std::vector<std::uint32_t>& block) {
    if (block.empty()) return false;
    // The answer depends only on the block, the sentences and the limits, so it holds for the
    // whole run and is kept for other patterns that end in the same block.
    if (const auto known = extendable_.find(block); known != extendable_.end()) return known->second;
    bool extendable = false;
    std::unordered_map<std::uint32_t, int> before;
    if (block.front() < places_.size()) {
        for (const auto& [s, j] : places_[block.front()]) {
            const std::span sentence(sentences_[s]);
            if (j < 1 || j + block.size() > sentence.size()) continue;
            if (!std::ranges::equal(block, sentence.subspan(j, block.size()))) continue;
            const std::uint32_t previous = sentence[j - 1];
            if (previous != 0 && ++before[previous] >= limits_.minFrequency) {
                extendable = true;
                break;
            }
        }
    }
    extendable_.emplace(block, extendable);
    return extendable;
}

// Extra is the number of words that stand after the block in each occurrence. With positions 2 6 7
// 9, a block of 2 and an extra of 1, the block starts at 6; three words lie between it and 2, so
// the occurrence is dropped. With 4 instead of 2 it would stay.
void SequenceMiner::PruneBeforeBlock(Database& database, std::size_t blockLength, std::size_t extra) {
    const std::size_t kept = blockLength + extra;
    std::erase_if(database.occurrences, [kept](const Occurrence& occurrence) {
        const auto& positions = occurrence.positions;
        return positions.size() <= kept || WideGap(positions, positions.size() - kept);
    });
    database.Recount();
}

void SequenceMiner::Mine(Database& database, bool first) {
    if (Aborted()) return;
    auto extensions = Extensions(database, first);
    // An aborted Extensions returns an empty map, which would otherwise look like a pattern that
    // cannot grow and be output.
    if (Aborted()) return;
    bool frequentAdjacent = false;
    bool anyGap = false;
    for (const auto& [key, projected] : extensions) {
        if (key & kGapBit) {
            anyGap = true;
        } else if (projected.support >= limits_.minFrequency) {
            frequentAdjacent = true;
        }
    }
    if (anyGap) {
        const auto block = LastBlock();
        if (LeftExtendable(block)) {
            // The projections already hold the new word after the block, hence the extra of 1.
            for (auto& [key, projected] : extensions) PruneBeforeBlock(projected, block.size(), 1);
        }
    }
    // When some adjacent word is frequent enough, gapped extensions keep only the occurrences
    // whose newest gap is a single word.
    if (frequentAdjacent) {
        for (auto& [key, projected] : extensions) {
            if (!(key & kGapBit)) continue;
            std::erase_if(projected.occurrences, [](const Occurrence& occurrence) {
                const auto& positions = occurrence.positions;
                return positions.size() >= 2 && WideGap(positions, positions.size() - 1);
            });
            projected.Recount();
        }
    }
    // Support is tested only now, since the pruning above may have lowered it.
    std::erase_if(extensions, [this](const auto& entry) { return entry.second.support < limits_.minFrequency; });

    if (!extensions.empty()) {
        for (auto& [key, projected] : extensions) {
            pattern_.emplace_back(key, projected.support);
            Mine(projected, false);
            pattern_.pop_back();
            // Frees a finished branch's occurrences before its siblings are mined, which keeps
            // memory down in deep recursions.
            projected = Database();
            if (Aborted()) return;
        }
        return;
    }
    const auto block = LastBlock();
    if (LeftExtendable(block)) PruneBeforeBlock(database, block.size(), 0);
    if (database.support >= limits_.minFrequency) output_(pattern_, database);
}

}  // namespace zenko
