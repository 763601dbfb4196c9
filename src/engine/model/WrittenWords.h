#pragma once

#include <QSharedDataPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/WordValues.h"

namespace engine {

// The bytes that words made in memory were written as on this thread, by the identity of their shared values, so
// that the thousands of distinct words of a worksheet are converted once each and not once per word. A word read
// from a reader carries its bytes itself and needs no entry.
//
// Each entry holds a count on its values: an owner that changes them then gets a copy, so the values behind an
// entry never change, nor does their address go to other values. It forgets everything when the encoding changes
// or when it holds kMaxWords words.
class WrittenWords {
public:
    static constexpr std::size_t kMaxWords = 1 << 18;

    static WrittenWords& ForThisThread();

    // The bytes that these values were written as in that encoding, or nothing.
    std::optional<std::string_view> Find(const QSharedDataPointer<WordValues>& values, std::string_view encoding);
    // After a Find of the same values that found nothing.
    void Add(const QSharedDataPointer<WordValues>& values, std::string_view bytes);
    void Clear();
    std::size_t Size() const { return kept_.size(); }

private:
    struct Slot {
        const WordValues* values = nullptr;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    Slot* Probe(const WordValues* values);
    void Grow();

    std::string encoding_;
    std::vector<Slot> slots_;
    std::string bytes_;
    std::vector<QSharedDataPointer<WordValues>> kept_;
};

}  // namespace engine
