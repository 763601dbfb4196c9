#include "fuzz/Mutator.h"

namespace fuzz {
namespace {

// SplitMix64: spreads the run's seed and the index over all 64 bits, so neighbouring inputs are unrelated.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// Bytes that every reader here treats specially, and lead bytes of the three encodings.
const std::vector<std::string> kCommonTokens = {
    "(",
    ")",
    "\"",
    "\\",
    "&",
    ";",
    " ",
    "\t",
    "\n",
    "\r\n",
    "\r",
    "*",
    ",",
    "-",
    "=",
    ":",
    "0",
    "1",
    "-1",
    "2147483647",
    "-2147483648",
    "4294967296",
    "99999999999999999999",
    "\x82\xa0",
    "\xa4\xa2",
    "\xe3\x81\x82",
    "\xef\xbb\xbf",
    "\xff\xfe",
    "\xff",
    "\x80",
    "\xe3\x81",
    std::string(1, '\0'),
    "BOS",
    "EOS",
    "&amp;",
    "&lpar;",
    "&rpar;",
    "&quot;",
    ".*",
    "(.*",
    "[",
    "]",
    "\"\"",
    "()",
    "(()",
    "))",
};

}  // namespace

Mutator::Mutator(const std::vector<std::string>& seeds, const std::vector<std::string>& tokens) : seeds_(seeds) {
    tokens_ = kCommonTokens;
    tokens_.insert(tokens_.end(), tokens.begin(), tokens.end());
}

std::string Mutator::Make(std::uint64_t runSeed, std::uint64_t index) {
    random_.seed(Mix(Mix(runSeed) ^ index));
    if (seeds_.empty() || Below(20) == 0) return RandomBytes();
    std::string input = AnySeed();
    // Mostly a few edits, sometimes many, so that both near-valid and badly broken inputs come.
    const std::size_t edits = Below(8) == 0 ? 1 + Below(64) : 1 + Below(6);
    for (std::size_t e = 0; e < edits; ++e) MutateOnce(input);
    if (input.size() > kMaxSize) input.resize(kMaxSize);
    return input;
}

void Mutator::MutateOnce(std::string& input) {
    const std::size_t at = Below(input.size() + 1);
    switch (Below(9)) {
        case 0:  // cut
            input.resize(at);
            break;
        case 1:  // erase a run
            input.erase(at, 1 + Below(16));
            break;
        case 2:  // a token
            input.insert(at, tokens_[Below(tokens_.size())]);
            break;
        case 3:  // a random byte
            input.insert(at, 1, static_cast<char>(random_()));
            break;
        case 4:  // overwrite a byte
            if (at < input.size()) input[at] = static_cast<char>(random_());
            break;
        case 5:  // flip a bit
            if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
            break;
        case 6: {  // repeat a run, sometimes many times, for deep nesting and long values
            const std::string run = input.substr(at, 1 + Below(32));
            const std::size_t times = Below(4) == 0 ? 1 + Below(2000) : 1 + Below(4);
            std::string repeated;
            for (std::size_t t = 0; t < times && repeated.size() < kMaxSize; ++t) repeated += run;
            input.insert(at, repeated);
            break;
        }
        case 7: {  // splice: this input's head onto another seed's tail
            const std::string& other = AnySeed();
            input = input.substr(0, at) + other.substr(Below(other.size() + 1));
            break;
        }
        default: {  // swap two runs' places
            if (input.empty()) break;
            const std::size_t from = Below(input.size());
            const std::size_t length = 1 + Below(std::min<std::size_t>(32, input.size() - from));
            const std::string run = input.substr(from, length);
            input.erase(from, length);
            input.insert(Below(input.size() + 1), run);
            break;
        }
    }
}

std::string Mutator::RandomBytes() {
    std::string input(Below(256), '\0');
    const bool fromTokens = Below(2) == 0;
    if (fromTokens) {
        input.clear();
        for (std::size_t n = Below(64); n > 0; --n) input += tokens_[Below(tokens_.size())];
    } else {
        for (char& c : input) c = static_cast<char>(random_());
    }
    return input;
}

}  // namespace fuzz
