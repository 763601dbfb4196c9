/*
 * Looks an analysis up among the candidates, and resets the list so that it gets fetched again.
 */
#include "lunet/CandidateList.h"

#include <algorithm>

namespace lunet {

int CandidateList::Find(const engine::KwicProperty& analysis) const {
    return platform::IntPosition(candidates, std::ranges::find(candidates, analysis));
}

void CandidateList::Clear() {
    candidates.clear();
    fetched = false;
    current = -1;
}

}  // namespace lunet
