#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "trelk/Hit.h"
#include "trelk/OpenCorpus.h"
#include "trelk/RecordWord.h"
#include "trelk/ReplyStream.h"
#include "trelk/ResultFilter.h"

namespace trelk {

// Changes a hit's record before it is sent: flags the words that met a condition, numbers the phrases.
using HitMarker = std::function<void(const Hit&, RecordSentence&)>;

// N and the R lines of the hits that the result-set filter keeps. The hits were found in the reading `found` and
// are shown in the reading `shown` (CompoundView), the centre being the words that overlap the hit; `mark` sees
// the hit in the reading it was found in.
void SendHits(ReplyStream& out, OpenCorpus& corpus, const CorpusData& found, const CorpusData& shown,
              ResultFilter& hits, const HitMarker& mark = {});

// One L line per distinct centre word of the hits that the filter keeps, with its count, most frequent first.
void SendWordCounts(ReplyStream& out, OpenCorpus& corpus, const CorpusData& data, ResultFilter& hits);
// The same from counts by word id, made without listing the hits.
void SendWordCounts(ReplyStream& out, OpenCorpus& corpus, const CorpusData& data,
                    const std::vector<std::uint64_t>& counts);

}  // namespace trelk
