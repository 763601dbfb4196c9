/*
 * Turns one word of a stored sentence into bracketed text. The sentence is read from the snapshot,
 * its words are matched against the stored compounds, and the first run that covers the word is
 * written as a nested tree. Without such a run the word becomes a node with no children.
 */
#include "trelk/WordStructure.h"

#include "trelk/CompoundRuns.h"
#include "trelk/Refusal.h"
#include "trelk/StoredSentence.h"

namespace trelk {
namespace {

// Recurses once per child, so the brackets nest as the compounds do. Values that AppendString
// writes as a and b give ((a b )) for a word without children; each child follows its parent's
// inner bracket after a space.
void AppendNode(std::string& out, const RecordWriter& records, const store::Word& word,
                const std::vector<store::Compound>& children) {
    out += "((";
    for (const std::string& value : word) {
        records.AppendString(out, value);
        out += ' ';
    }
    out += ')';
    for (const store::Compound& child : children) {
        out += ' ';
        AppendNode(out, records, child.word, child.children);
    }
    out += ')';
}

}  // namespace

std::string WordStructureAt(store::Snapshot& snapshot, const RecordWriter& records, store::Charset charset,
                            std::uint32_t position) {
    const std::optional<StoredSentence> stored = StoredSentence::At(snapshot, position, charset);
    // The 0 is only a filler: the test below looks at the missing sentence first.
    const std::size_t index = stored ? stored->IndexHolding(position) : 0;
    if (!stored || index == stored->Size())
        throw Refusal("There is no word at the position " + std::to_string(position));
    std::vector<std::string> surfaces;
    for (std::size_t i = 0; i < stored->Size(); ++i) surfaces.push_back(stored->WordAt(i)[store::kMorph]);
    const std::vector<store::Compound> compounds = snapshot.Compounds();
    std::string payload;
    for (const CompoundRuns::Run& run : CompoundRuns(compounds).Find(surfaces, stored->PhraseIndexes())) {
        // Runs are half open: first 2 and last 4 cover the words 2 and 3.
        if (run.first <= index && index < run.last) {
            AppendNode(payload, records, run.compound->word, run.compound->children);
            return payload;
        }
    }
    AppendNode(payload, records, stored->WordAt(index), {});
    return payload;
}

}  // namespace trelk
