#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// A word record after its "(", in the shape that writers give it: seven quoted values, the flags and, unless the
// record closes after them, the phrase, the third number and the head atom, then ")". Scanning it in one pass costs
// a fraction of reading it token by token, and it is read exactly as StreamReader would read it.
struct WordRecordScan {
    // The seven values as they stand, from the first byte after "(" to the last closing quote.
    std::string_view values;
    std::int32_t flags = 0;
    // False when the record closes after the flags.
    bool full = false;
    std::int32_t phrase = 0;
    std::int32_t third = 0;
    std::string_view head;
    // The bytes up to and including the closing ")".
    std::size_t length = 0;

    // False when the record has any other shape (other whitespace before a value, a value without quotes, a number
    // that is not plain or may not fit, a missing ")"): the caller then reads it token by token, which also
    // reports the fault where there is one.
    bool Scan(std::string_view input);
};

}  // namespace engine
