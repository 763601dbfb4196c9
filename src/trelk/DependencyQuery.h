#pragma once

#include <vector>

#include "trelk/WordCondition.h"

namespace trelk {

class Arguments;

// A dependency query as its lines give it: phrases of word boxes, the separators between them, and the links.
struct DependencyQuery {
    struct Box {
        WordCondition condition;
        std::vector<std::uint8_t> meets;  // filled by the search
    };
    struct Group {
        std::size_t first = 0;
        std::size_t last = 0;  // included
    };
    struct Phrase {
        std::vector<Box> boxes;
        std::vector<char> separators;  // one more than the boxes; '*' for any order
        std::vector<Group> groups;     // boxes in brackets, which stand next to each other
    };
    struct Link {
        std::size_t dependent = 0;  // from 0
        std::size_t head = 0;
        char label = 'd';  // 'd' for any
    };

    std::vector<Phrase> phrases;
    std::vector<char> separators;  // one more than the phrases
    std::vector<Link> links;
    std::size_t centrePhrase = 0;  // from 0
    std::size_t centreBox = 0;

    // Reads an H line's arguments. Throws Refusal for a line that does not parse or brackets that do not pair.
    static Phrase ReadPhrase(Arguments& arguments);
    // Takes one E line's arguments: the first phrases + 1 are the separators, the rest links.
    void AddEdge(Arguments& arguments);
    // Throws Refusal for a separator out of place, a link or centre that names no phrase or box.
    void Check() const;
};

}  // namespace trelk
