/*
 * Writes the conditions of the built pages as one text and hands the lines of such a text back to
 * the pages. Writing follows the table of sections, reading the table of routes, so a page's lines
 * come back only when their first letters have a route. Section headers and empty lines match no
 * route and are skipped, which means the section a line stands in has no effect on where it goes.
 */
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
    SearchPage page;
    // Sections whose lines are several end with one empty line more.
    bool extraEmptyLine = false;
};

// The file's order, which is not the pages' order.
constexpr Section kSections[] = {
    {"[Filter]", SearchPage::Filter},
    {"[Simple]", SearchPage::String},
    {"[Advanced]", SearchPage::Tag},
    {"[Collocation]", SearchPage::Collocation},
    {"[Dependency]", SearchPage::Dependency, true},
};

struct Route {
    char letter;
    SearchPage page;
    // "%c" stands for the line's letter.
    const char* failure;
};

// The first match wins, so a letter may stand here once only. The corpus page has a route but no
// entry in the sections: its K lines are read, while writing gives it no section.
constexpr Route kRoutes[] = {
    {'K', SearchPage::Corpus, "Format error in [Corpus] section."},
    {'F', SearchPage::Filter, "Format error in [Filter] section."},
    {'S', SearchPage::String, "Format error in [Simple] section."},
    {'G', SearchPage::Tag, "Format error in [Advanced] section."},
    {'Q', SearchPage::Collocation, "Format error in [Collocation] section."},
    {'D', SearchPage::Dependency, "Format error in [Dependency] section (%c)"},
    {'H', SearchPage::Dependency, "Format error in [Dependency] section (%c)"},
    {'E', SearchPage::Dependency, "Format error in [Dependency] section (%c)"},
};

std::string Failure(const Route& route) {
    std::string message = route.failure;
    // The two characters of "%c" become one letter, so a bad H line ends in "section (H)";
    // messages without the mark stay as they are.
    if (const std::size_t at = message.find("%c"); at != std::string::npos) message.replace(at, 2, 1, route.letter);
    return message;
}

const Route* RouteOf(std::string_view line) {
    if (line.empty()) return nullptr;
    for (const Route& route : kRoutes) {
        if (route.letter == line.front()) return &route;
    }
    return nullptr;
}

}  // namespace

void WriteSearchConditions(CKwicSearchBar& bar, std::string& out, const engine::Encoding& encoding) {
    // The text is collected in a request of its own and appended at the end, so an exception from
    // a page leaves the caller's string as it was.
    engine::Request request(encoding);
    for (const Section& section : kSections) {
        CKwicSearchDlg* page = bar.GetPage(section.page);
        if (!page) continue;
        request.Raw(section.header).EmptyLine();
        page->WriteConditionText(request);
        request.EmptyLine();
        if (section.extraEmptyLine) request.EmptyLine();
    }
    out += request.Bytes();
}

// Lines are read whole, however long.
void ReadSearchConditions(CKwicSearchBar& bar, std::string_view text, const engine::Encoding& encoding) {
    // The destructor tells the pages that reading is over, both at the normal end and when a bad
    // line throws, so they can settle on the lines read until then. It also reaches pages that got
    // no line. ConditionRead must not throw, since an exception leaving a destructor ends the
    // program.
    struct Finish {
        CKwicSearchBar& bar;
        ~Finish() {
            for (const Section& section : kSections) {
                if (CKwicSearchDlg* page = bar.GetPage(section.page)) page->ConditionRead();
            }
        }
    } finish{bar};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The line feed is dropped with its line; a last line without one takes the rest of the
        // text and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const Route* route = RouteOf(line);
        CKwicSearchDlg* page = route ? bar.GetPage(route->page) : nullptr;
        if (!page) continue;
        try {
            engine::StreamReader reader(line, encoding);
            page->ReadCondition(reader);
        } catch (...) {
            // A page implies a route, so the pointer is not null here. Whatever the page threw is
            // replaced by the section's message.
            throw std::runtime_error(Failure(*route));
        }
    }
}

}  // namespace zenko
