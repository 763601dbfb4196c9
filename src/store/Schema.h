#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/Records.h"

// The tables of a corpus database, described in docs/database.md. Private to the store.
namespace store::schema {

inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint32_t kSentencesPerLandmark = 32;

// A load fills tables of its own, and exchanges them for the live ones when it is complete.
inline constexpr std::string_view kLive = "tavik_";
inline constexpr std::string_view kLoading = "tavik_new_";
inline constexpr std::string_view kReplaced = "tavik_old_";

struct Table {
    std::string_view name;
    std::string columns;
    // A secondary key that a load adds once the rows are in, since the server builds it faster from sorted rows
    // than row by row. Empty for none.
    std::string_view key = {};
};

// The first is "corpus", whose presence makes a database a corpus.
const std::array<Table, 9>& Tables();

inline constexpr std::string_view kSequenceView = "sequence";
std::string SequenceViewDefinition();

inline const std::string kWordColumns = "morph,reading,pronunciation,base,pos,ctype,cform";
std::string StartColumn(Charset charset);

}  // namespace store::schema
