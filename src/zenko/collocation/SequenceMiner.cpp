#include "zenko/collocation/SequenceMiner.h"

#include <algorithm>
#include <unordered_map>

namespace zenko {
namespace {

// Extensions look at the abort flag this often, so that a wide scan stops as soon as a narrow one.
constexpr std::size_t kAbortStride = 1024;

bool WideGap(const std::vector<int>& positions, std::size_t k) {
    return positions[k] - positions[k - 1] - 1 > 1;
}

}  // namespace

void SequenceMiner::Database::Append(Occurrence occurrence) {
    if (occurrences.empty() || occurrences.back().sentence != occurrence.sentence) ++support;
    occurrences.push_back(std::move(occurrence));
}

void SequenceMiner::Database::Recount() {
    support = 0;
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        if (i == 0 || occurrences[i].sentence != occurrences[i - 1].sentence) ++support;
    }
}

SequenceMiner::SequenceMiner(const std::vector<std::vector<std::uint32_t>>& sentences, Limits limits,
                             const std::atomic<bool>& abort)
    : sentences_(sentences), limits_(limits), abort_(abort) {
    for (int s = 0; s < static_cast<int>(sentences.size()); ++s) {
        const auto& sentence = sentences[static_cast<std::size_t>(s)];
        for (int j = 0; j < static_cast<int>(sentence.size()); ++j) {
            const std::uint32_t symbol = sentence[static_cast<std::size_t>(j)];
            if (symbol >= places_.size()) places_.resize(symbol + 1);
            places_[symbol].emplace_back(s, j);
        }
    }
}

void SequenceMiner::Run(const Output& output) {
    output_ = output;
    Database initial;
    for (int s = 0; s < static_cast<int>(sentences_.size()); ++s) initial.Append({s, {}, 0});
    pattern_.clear();
    Mine(initial, true);
}

std::map<std::uint32_t, SequenceMiner::Database> SequenceMiner::Extensions(const Database& database, bool first) {
    std::map<std::uint32_t, Database> extensions;
    std::size_t done = 0;
    for (const Occurrence& occurrence : database.occurrences) {
        if (++done % kAbortStride == 0 && Aborted()) return {};
        const auto& sentence = sentences_[static_cast<std::size_t>(occurrence.sentence)];
        const int last = occurrence.positions.empty() ? -1 : occurrence.positions.back();
        for (unsigned i = 0;; ++i) {
            const std::size_t w = static_cast<std::size_t>(last + 1) + i;
            if (w >= sentence.size() || (!first && i > limits_.maxGapWidth)) break;
            const std::uint32_t symbol = sentence[w];
            if (symbol == 0) continue;
            const std::uint32_t key = !first && i > 0 ? symbol | kGapBit : symbol;
            Occurrence extended{occurrence.sentence, occurrence.positions, occurrence.gaps};
            if (!extended.positions.empty() && static_cast<int>(w) - last > 1) ++extended.gaps;
            if (extended.gaps > limits_.maxGaps) continue;
            extended.positions.push_back(static_cast<int>(w));
            extensions[key].Append(std::move(extended));
        }
    }
    return extensions;
}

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
    if (const auto known = extendable_.find(block); known != extendable_.end()) return known->second;
    bool extendable = false;
    std::unordered_map<std::uint32_t, int> before;
    if (block.front() < places_.size()) {
        for (const auto& [s, j] : places_[block.front()]) {
            const auto& sentence = sentences_[static_cast<std::size_t>(s)];
            if (j < 1 || static_cast<std::size_t>(j) + block.size() > sentence.size()) continue;
            if (!std::equal(block.begin(), block.end(), sentence.begin() + j)) continue;
            const std::uint32_t previous = sentence[static_cast<std::size_t>(j - 1)];
            if (previous != 0 && ++before[previous] >= limits_.minFrequency) {
                extendable = true;
                break;
            }
        }
    }
    extendable_.emplace(block, extendable);
    return extendable;
}

void SequenceMiner::PruneBeforeBlock(Database& database, std::size_t blockLength, int extra) {
    std::erase_if(database.occurrences, [&](const Occurrence& occurrence) {
        const auto k =
            static_cast<long long>(occurrence.positions.size()) - static_cast<long long>(blockLength) - extra;
        return k <= 0 || WideGap(occurrence.positions, static_cast<std::size_t>(k));
    });
    database.Recount();
}

void SequenceMiner::Mine(Database& database, bool first) {
    if (Aborted()) return;
    auto extensions = Extensions(database, first);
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
            for (auto& [key, projected] : extensions) PruneBeforeBlock(projected, block.size(), 1);
        }
    }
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
    std::erase_if(extensions, [this](const auto& entry) { return entry.second.support < limits_.minFrequency; });

    if (!extensions.empty()) {
        for (auto& [key, projected] : extensions) {
            pattern_.emplace_back(key, projected.support);
            Mine(projected, false);
            pattern_.pop_back();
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
