#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

// Makes inputs from seeds by cutting, mutating and splicing them, or from random bytes. Input i of a run depends
// only on the seed of the run and on i, so any input can be made again.
class Mutator {
public:
    static constexpr std::size_t kMaxSize = 1 << 16;

    Mutator(const std::vector<std::string>& seeds, const std::vector<std::string>& tokens);

    std::string Make(std::uint64_t runSeed, std::uint64_t index);

private:
    void MutateOnce(std::string& input);
    std::string RandomBytes();
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
    const std::string& AnySeed() { return seeds_[Below(seeds_.size())]; }

    const std::vector<std::string>& seeds_;
    std::vector<std::string> tokens_;
    std::mt19937_64 random_;
};

}  // namespace fuzz
