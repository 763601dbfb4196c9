/*
 * Builds a dependency query from parsed arguments and checks its shape. ReadPhrase makes one
 * phrase, AddEdge adds a separator or a link, and Check judges the whole once the lines are in.
 * AddEdge tells separators from links by the number of phrases held so far, so the phrases must be
 * added first.
 */
#include "trelk/DependencyQuery.h"

#include "trelk/Arguments.h"
#include "trelk/Refusal.h"

namespace trelk {
namespace {

// A separator's character fits its place: "^" only first, "$" only last, "-", "<" and ">" only between two.
void CheckSeparators(const std::vector<char>& separators, const char* between) {
    for (std::size_t k = 0; k < separators.size(); ++k) {
        const char c = separators[k];
        const bool first = k == 0;
        const bool last = k + 1 == separators.size();
        // A lone separator is both first and last, so it may be "*", "^" or "$" but none of the
        // others.
        const bool fits = c == '*' || (c == '^' && first) || (c == '$' && last) ||
                          ((c == '-' || c == '<' || c == '>') && !first && !last);
        if (!fits) throw Refusal(std::string("The separator '") + c + "' cannot stand there between " + between);
    }
}

}  // namespace

DependencyQuery::Phrase DependencyQuery::ReadPhrase(Arguments& arguments) {
    Phrase phrase;
    // Holds, for each bracket still open, the index of the first box inside it; the innermost is
    // at the back.
    std::vector<std::size_t> open;
    bool separatorNext = true;
    arguments.Open();
    while (!arguments.AtClose()) {
        if (arguments.PeekIs('(')) {
            if (separatorNext) throw Refusal("A phrase line lacks the separator before a word");
            arguments.Open();
            Box& box = phrase.boxes.emplace_back();
            for (const ConditionItem& item : ReadConditionItems(arguments)) box.condition.Add(item);
            arguments.Close();
            separatorNext = true;
            continue;
        }
        // One atom may mix brackets and a separator. "^[", a box, "-", a box and "]$" give the
        // separators ^, - and $ and the group 0 to 1.
        for (const char c : arguments.Atom()) {
            if (c == '[') {
                open.push_back(phrase.boxes.size());
            } else if (c == ']') {
                // A bracket that closes before any box came is refused too, which keeps the index
                // of the last box from going below 0.
                if (open.empty() || open.back() == phrase.boxes.size()) throw Refusal("Unmatched bracket!");
                phrase.groups.push_back({open.back(), phrase.boxes.size() - 1});
                open.pop_back();
            } else {
                if (!separatorNext) throw Refusal("A phrase line has two separators in a row");
                phrase.separators.push_back(c);
                separatorNext = false;
            }
        }
    }
    arguments.Close();
    if (!open.empty()) throw Refusal("Unmatched bracket!");
    if (phrase.separators.size() != phrase.boxes.size() + 1) throw Refusal("A phrase line must end with a separator");
    CheckSeparators(phrase.separators, "words");
    return phrase;
}

void DependencyQuery::AddEdge(Arguments& arguments) {
    arguments.Open();
    const std::int64_t a = arguments.Number();
    const std::int64_t b = arguments.Number();
    const char c = arguments.Atom()[0];
    arguments.Close();
    // With 2 phrases the first 3 edges are separators, whose two numbers are read but not used;
    // the fourth is a link.
    if (separators.size() < phrases.size() + 1) {
        separators.push_back(c);
        return;
    }
    const auto names = [&](std::int64_t n) { return n >= 1 && n <= static_cast<std::int64_t>(phrases.size()); };
    if (!names(a) || !names(b) || a == b)
        throw Refusal("A link must join two phrases of the query: " + std::to_string(a) + " " + std::to_string(b));
    links.push_back({static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - 1), c});
}

void DependencyQuery::Check() const {
    if (separators.size() != phrases.size() + 1)
        throw Refusal("The dependency query needs a separator before, between and after its phrases");
    CheckSeparators(separators, "phrases");
    // The phrase index is tested first, since the second test uses it to reach the boxes.
    if (centrePhrase >= phrases.size() || centreBox >= phrases[centrePhrase].boxes.size())
        throw Refusal("The centre word is not one of the query's words");
}

}  // namespace trelk
