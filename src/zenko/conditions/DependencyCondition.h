#pragma once

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Positions.h"
#include "zenko/conditions/ConditionMode.h"
#include "zenko/conditions/DependencyLink.h"
#include "zenko/conditions/RelationRow.h"

namespace engine {
class Request;
class StreamReader;
}  // namespace engine

namespace zenko {

// What a dependency query says between its phrases: the separators around them and the links from phrase to
// phrase. The phrases' words are the caller's, who keeps one phrase for each element of the row and moves them
// as this moves the links.
class DependencyCondition {
public:
    // Where the centre word stands, both counting from 1 as the head line has them.
    struct Centre {
        int phrase = 0;
        int word = 0;
    };

    explicit DependencyCondition(std::size_t phrases = 1) : separators_(phrases) {}

    int PhraseCount() const { return platform::ToInt(separators_.ElementCount()); }
    RelationRow& Separators() { return separators_; }
    const RelationRow& Separators() const { return separators_; }
    std::vector<DependencyLink>& Links() { return links_; }
    const std::vector<DependencyLink>& Links() const { return links_; }

    // A phrase after separator k (see RelationRow::Insert); the links follow their phrases. Returns k.
    std::size_t InsertPhrase(std::size_t k, char relation);
    // Phrase k with its separator and every link from or to it.
    void ErasePhrase(std::size_t k);
    // No phrases, separators reset, no links.
    void Clear();
    // A phrase read from condition text, after the others.
    void AppendPhrase() { separators_.Append(); }

    // False, and nothing added, for a link from a phrase to itself or to none.
    bool AddLink(int source, int head, char label = DependencyLink::kAnyLabel);
    void ClearSelection();
    // The first selected link takes the label; false when none is selected.
    bool LabelSelected(char label);
    // Removes every selected link; returns how many.
    std::size_t EraseSelected();

    // The head line: L for the page's state, W for a word count, else D; only a search has the result-set filter.
    void WriteHead(engine::Request& request, ConditionMode mode, const QString& corpus, std::string_view filter,
                   Centre centre) const;
    // One E line per separator, then one per link, whose label "*" is the letter d.
    // A condition file holds a link's label as its byte, which is how ReadEdge takes it back; the engine reads it
    // as an atom, so a query escapes and encodes it.
    enum class Labels { Escaped, AsBytes };
    void WriteEdges(engine::Request& request, Labels labels = Labels::Escaped) const;
    // A D or W line's centre; the rest of it is not used.
    static Centre ReadHead(engine::StreamReader& reader);
    // An E line: a separator's character, or a link. Numbers that name nothing change nothing.
    void ReadEdge(engine::StreamReader& reader);

private:
    RelationRow separators_;
    std::vector<DependencyLink> links_;
};

}  // namespace zenko
