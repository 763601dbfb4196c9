#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zenko {

// Depth-first mining of the word sequences that recur in at least a minimum number of sentences, in blocks of
// adjacent words with gaps between them. A sentence is a row of symbol ids; id 0 is a stop word, which a pattern
// may skip in a gap but never contain. A pattern symbol is its id, with bit 31 set when it opens a block after a
// gap; so all adjacent extensions come before all gapped ones.
class SequenceMiner {
public:
    static constexpr std::uint32_t kGapBit = 0x80000000u;

    struct Limits {
        int minFrequency = 1;
        unsigned maxGapWidth = 0;
        int maxGaps = 0;
    };
    struct Occurrence {
        std::size_t sentence = 0;
        std::vector<std::size_t> positions;
        int gaps = 0;
    };
    // Occurrences grouped by sentence, in sentence order, and the number of distinct sentences among them.
    struct Database {
        std::vector<Occurrence> occurrences;
        int support = 0;
        void Append(Occurrence occurrence);
        void Recount();
    };
    // A pattern symbol with the support it had when it was appended.
    using Pattern = std::vector<std::pair<std::uint32_t, int>>;
    using Output = std::function<void(const Pattern&, const Database&)>;

    SequenceMiner(const std::vector<std::vector<std::uint32_t>>& sentences, Limits limits,
                  const std::atomic<bool>& abort);

    // Every maximal pattern, as it is found.
    void Run(const Output& output);

private:
    void Mine(Database& database, bool first);
    std::map<std::uint32_t, Database> Extensions(const Database& database, bool first);
    std::vector<std::uint32_t> LastBlock() const;
    bool LeftExtendable(const std::vector<std::uint32_t>& block);
    // Drops the occurrences whose last block has nothing, or more than one position, before it: a pattern with a
    // left-extendable last block is found again, longer, from where that block is preceded by its common word.
    static void PruneBeforeBlock(Database& database, std::size_t blockLength, std::size_t extra);
    bool Aborted() const { return abort_.load(std::memory_order_relaxed); }

    const std::vector<std::vector<std::uint32_t>>& sentences_;
    Limits limits_;
    const std::atomic<bool>& abort_;
    Pattern pattern_;
    Output output_;
    // Where each symbol stands, for the left-extension test, and that test's answers by block.
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> places_;
    std::map<std::vector<std::uint32_t>, bool> extendable_;
};

}  // namespace zenko
