#pragma once

#include <string>

#include "store/Snapshot.h"
#include "trelk/RecordWriter.h"

namespace trelk {

// The payload of Y's T line: the tree of the compound that the word at the position is part of, or the word alone
// as a single node. Throws Refusal for a position that holds no word.
std::string WordStructureAt(store::Snapshot& snapshot, const RecordWriter& records, store::Charset charset,
                            std::uint32_t position);

}  // namespace trelk
