#pragma once

#include <string>
#include <string_view>

namespace engine {
class Encoding;
}

namespace zenko {

class CKwicSearchBar;

// The text of a condition file: for each page that is built, in the file's order, a section header, the page's
// lines and an empty line. Reading routes each line to a page by its first letter alone.
void WriteSearchConditions(CKwicSearchBar& bar, std::string& out, const engine::Encoding& encoding);
void ReadSearchConditions(CKwicSearchBar& bar, std::string_view text, const engine::Encoding& encoding);

}  // namespace zenko
