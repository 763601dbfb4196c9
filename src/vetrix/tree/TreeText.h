#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Encoding.h"
#include "engine/text/ListFormatException.h"
#include "vetrix/tree/StructureModel.h"
#include "vetrix/tree/TreeHeader.h"

namespace vetrix {

// The three texts of a tree, all in one engine encoding: the KWIC record it is read from, the tree text that the
// store command carries, and the snapshot that the history keeps.
class TreeText {
public:
    explicit TreeText(engine::Encoding encoding) : encoding_(std::move(encoding)) {}

    // Replaces the model with the record's sentence, its boundary words left out. A text that does not parse gives
    // its error and the tree of the words read before it; header fields not reached keep their values. Phrases
    // are numbered in word order whatever the record says, and a head that is no phrase of the record, or the
    // phrase itself, is none; the first phrase then without a head depends on the final phrase.
    std::optional<engine::ListFormatException> ReadRecord(std::string_view text, TreeHeader& header,
                                                          StructureModel& model) const;
    // The same for a snapshot, whose numbers are the boxes' own; the end position is left as it is.
    std::optional<engine::ListFormatException> ReadSnapshot(std::string_view text, TreeHeader& header,
                                                            StructureModel& model) const;

    // `("target" start end (words ))`, with no line feed.
    std::string WriteTree(const TreeHeader& header, const StructureModel& model) const;
    // `(record "target" start (words ))`.
    std::string WriteSnapshot(const TreeHeader& header, const StructureModel& model) const;

    const engine::Encoding& GetEncoding() const { return encoding_; }

private:
    void WriteWords(engine::StreamWriter& writer, const StructureModel& model) const;

    engine::Encoding encoding_;
};

// The tree's first phrase without a head depends on the final phrase, with the label its words store.
void AddRootArrow(StructureModel& model);

}  // namespace vetrix
