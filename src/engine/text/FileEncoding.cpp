#include "engine/text/FileEncoding.h"

namespace engine {

std::optional<Encoding> OtherEncodingOf(std::string_view bytes, const Encoding& expected) {
    if (expected.IsValid(bytes)) return std::nullopt;
    // UTF-8 first: its rules are the strictest, so text in another encoding is rarely valid in it by chance.
    for (const char* name : {"UTF-8", "Shift_JIS", "EUC_JP"}) {
        Encoding candidate{name};
        if (!candidate.SameAs(expected) && candidate.IsValid(bytes)) return candidate;
    }
    return std::nullopt;
}

}  // namespace engine
