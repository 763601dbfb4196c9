#include "zenko/conditions/SearchConditionText.h"

#include <stdexcept>

#include "engine/link/Request.h"
#include "engine/text/StreamReader.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {
namespace {

struct Section {
    const char* header;
    int page;
};

// The file's order, which is not the pages' order.
constexpr Section kSections[] = {
    {"[Filter]", CKwicSearchBar::FilterPage},
    {"[Simple]", CKwicSearchBar::StringPage},
    {"[Advanced]", CKwicSearchBar::TagPage},
};

struct Route {
    char letter;
    int page;
    const char* failure;
};

constexpr Route kRoutes[] = {
    {'K', CKwicSearchBar::CorpusPage, "Format error in [Corpus] section."},
    {'F', CKwicSearchBar::FilterPage, "Format error in [Filter] section."},
    {'S', CKwicSearchBar::StringPage, "Format error in [Simple] section."},
    {'G', CKwicSearchBar::TagPage, "Format error in [Advanced] section."},
};

const Route* RouteOf(std::string_view line) {
    if (line.empty()) return nullptr;
    for (const Route& route : kRoutes) {
        if (route.letter == line.front()) return &route;
    }
    return nullptr;
}

}  // namespace

void WriteSearchConditions(CKwicSearchBar& bar, std::string& out, const engine::Encoding& encoding) {
    engine::Request request(encoding);
    for (const Section& section : kSections) {
        CKwicSearchDlg* page = bar.GetPage(section.page);
        if (!page) continue;
        request.Raw(section.header).EmptyLine();
        page->WriteCondition(request, 0);
        request.EmptyLine();
    }
    out += request.Bytes();
}

// Lines are read whole, however long.
void ReadSearchConditions(CKwicSearchBar& bar, std::string_view text, const engine::Encoding& encoding) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const Route* route = RouteOf(line);
        CKwicSearchDlg* page = route ? bar.GetPage(route->page) : nullptr;
        if (!page) continue;
        try {
            engine::StreamReader reader(line, encoding);
            page->ReadCondition(reader);
        } catch (...) {
            throw std::runtime_error(route->failure);
        }
    }
}

}  // namespace zenko
