#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

namespace trelk {

// The checksum of a corpus image: the bytes in blocks of kChecksumBlock, each summed over eight independent 64-bit
// lanes, and the blocks' sums folded in order. The blocks are summed on as many threads as the memory's speed
// rewards, each faulting in the pages of its own blocks, so that checking an image of ten million words takes
// about the time of one count over its word ids.
inline constexpr std::size_t kChecksumBlock = std::size_t{4} << 20;

// Beyond about twelve threads the memory gives no more.
inline const unsigned kChecksumThreads = std::clamp(std::thread::hardware_concurrency(), 1U, 12U);

// The sum of one block, or of any bytes.
std::uint64_t BlockChecksum(std::span<const std::byte> bytes);
// The sums of the blocks folded in order.
std::uint64_t FoldChecksums(std::span<const std::uint64_t> blocks);
// The checksum of all the bytes, summed on up to `threads` threads.
std::uint64_t Checksum(std::span<const std::byte> bytes, unsigned threads = kChecksumThreads);

}  // namespace trelk
