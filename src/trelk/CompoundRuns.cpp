/*
 * Files each compound that has children under the surface of its first leaf, then walks a sentence
 * once, looks up each word it stops at and keeps the longest compound spelled from there.
 */
#include "trelk/CompoundRuns.h"

namespace trelk {
namespace {

void CollectLeaves(const store::Compound& node, std::vector<std::string>& leaves) {
    if (node.children.empty()) leaves.push_back(node.word[store::kMorph]);
    for (const store::Compound& child : node.children) CollectLeaves(child, leaves);
}

}  // namespace

CompoundRuns::CompoundRuns(const std::vector<store::Compound>& compounds) {
    for (const store::Compound& compound : compounds) {
        // A compound without children is a word of its own, not a structure.
        if (compound.children.empty()) continue;
        Entry entry{{}, &compound};
        CollectLeaves(compound, entry.leaves);
        // A compound with children has at least one leaf, so front() exists.
        byFirstLeaf_[entry.leaves.front()].push_back(std::move(entry));
    }
}

std::vector<CompoundRuns::Run> CompoundRuns::Find(const std::vector<std::string>& surfaces,
                                                  const std::vector<std::size_t>& phrases) const {
    const auto samePhrase = [&](std::size_t a, std::size_t b) { return phrases.empty() || phrases[a] == phrases[b]; };
    std::vector<Run> runs;
    for (std::size_t first = 0; first < surfaces.size();) {
        Run best{first, first, nullptr};
        if (const auto found = byFirstLeaf_.find(surfaces[first]); found != byFirstLeaf_.end()) {
            for (const Entry& entry : found->second) {
                const std::size_t last = first + entry.leaves.size();
                // An equally long entry is passed over, so the earlier compound wins a tie.
                // Comparing the two end words is enough as long as the words of a phrase stand
                // together.
                if (last <= best.last || last > surfaces.size() || !samePhrase(first, last - 1)) continue;
                bool spelled = true;
                // Leaf 0 already matched as the key of the map.
                for (std::size_t i = 1; spelled && i < entry.leaves.size(); ++i)
                    spelled = surfaces[first + i] == entry.leaves[i];
                if (spelled) best = {first, last, entry.compound};
            }
        }
        if (best.compound) {
            runs.push_back(best);
            // The search goes on behind the run, so runs never overlap.
            first = best.last;
        } else {
            ++first;
        }
    }
    return runs;
}

}  // namespace trelk
