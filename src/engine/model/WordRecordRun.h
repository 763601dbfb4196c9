#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/model/WordRecordScan.h"

namespace engine {

// The word records that follow one another at the start of some bytes, each "(" and a record of the usual shape,
// up to the first one that is not: so that a portion's words can all be found before any is looked up, and the
// lookups of one wait on memory together rather than in turn.
struct WordRecordRun {
    struct Record {
        WordRecordScan scan;
        // Where the record starts, after its "(".
        std::size_t offset = 0;
    };

    std::vector<Record> records;
    // The bytes up to the last record's ")"; 0 when there is none.
    std::size_t length = 0;

    // At most `limit` records; whitespace before each "(" is skipped as a reader skips it.
    void Scan(std::string_view input, std::size_t limit);
};

}  // namespace engine
