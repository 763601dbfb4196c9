/*
 * Computes a 64-bit checksum over blocks that threads can sum in any order. Checksum gives each
 * block a slot of its own, BlockChecksum fills it, and FoldChecksums mixes the slots by position,
 * so the result does not depend on the number of threads or on which finishes first.
 */
#include "trelk/ImageChecksum.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <system_error>
#include <thread>

namespace trelk {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4F;
constexpr std::size_t kLanes = 8;

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = std::rotl(hash ^ Round(0, value), 27) * kPrime1 + kPrime2;
    return hash ^ (hash >> 29);
}

}  // namespace

std::uint64_t BlockChecksum(std::span<const std::byte> bytes) {
    std::array<std::uint64_t, kLanes> lanes{};
    // Each lane starts from a different value, so lanes fed the same words still end up different.
    for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = kPrime1 * (lane + 1);
    constexpr std::size_t kStride = kLanes * sizeof(std::uint64_t);
    // The bytes that fill whole strides: of 100 bytes, 64 go through the loop and 36 into the
    // zero-padded tail.
    const std::size_t whole = bytes.size() / kStride * kStride;
    for (std::size_t at = 0; at < whole; at += kStride) {
        std::array<std::uint64_t, kLanes> words{};
        std::memcpy(words.data(), bytes.data() + at, kStride);
        for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Round(lanes[lane], words[lane]);
    }
    std::array<std::uint64_t, kLanes> tail{};
    std::memcpy(tail.data(), bytes.data() + whole, bytes.size() - whole);
    for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Round(lanes[lane], tail[lane]);
    // Starting from the length tells real zero bytes at the end from the tail's padding.
    std::uint64_t hash = bytes.size();
    for (const std::uint64_t lane : lanes) hash = Mix(hash, lane);
    return hash;
}

std::uint64_t FoldChecksums(std::span<const std::uint64_t> blocks) {
    std::uint64_t hash = blocks.size();
    for (const std::uint64_t block : blocks) hash = Mix(hash, block);
    return hash;
}

// Each thread takes the next block not yet taken, so that a helper that cannot be started leaves its share to the
// others rather than a block unsummed.
std::uint64_t Checksum(std::span<const std::byte> bytes, unsigned threads) {
    const std::size_t count = (bytes.size() + kChecksumBlock - 1) / kChecksumBlock;
    std::vector<std::uint64_t> blocks(count);
    std::atomic<std::size_t> next{0};
    const auto sum = [&] {
        // The atomic increment hands out each index once, so no two threads write the same slot.
        for (std::size_t block = next++; block < count; block = next++)
            blocks[block] = BlockChecksum(
                bytes.subspan(block * kChecksumBlock, std::min(kChecksumBlock, bytes.size() - block * kChecksumBlock)));
    };
    {
        // Leaving this scope joins the helpers, which must happen before the slots are folded.
        std::vector<std::jthread> helpers;
        try {
            // Counts from 1 because the calling thread also sums.
            for (std::size_t helper = 1; helper < std::min<std::size_t>(threads, count); ++helper)
                helpers.emplace_back(sum);
        } catch (const std::system_error&) {
            // The helpers started, and this thread, sum every block between them.
        }
        sum();
    }
    return FoldChecksums(blocks);
}

}  // namespace trelk
