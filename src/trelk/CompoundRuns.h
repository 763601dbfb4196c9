#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "store/Records.h"

namespace trelk {

// Finds where a sentence's words spell the leaves of a known compound: the runs within a phrase whose surfaces
// are the leaves' surfaces one by one, leftmost first and then longest.
class CompoundRuns {
public:
    struct Run {
        std::size_t first = 0;
        std::size_t last = 0;  // excluded
        const store::Compound* compound = nullptr;
    };

    // Keeps a pointer to the compounds, which must outlive it.
    explicit CompoundRuns(const std::vector<store::Compound>& compounds);

    // `surfaces` are the sentence's words, `phrases` the phrase index of each (empty when it has none).
    std::vector<Run> Find(const std::vector<std::string>& surfaces, const std::vector<std::size_t>& phrases) const;

private:
    struct Entry {
        std::vector<std::string> leaves;
        const store::Compound* compound;
    };

    std::unordered_map<std::string, std::vector<Entry>> byFirstLeaf_;
};

}  // namespace trelk
