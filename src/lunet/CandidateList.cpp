#include "lunet/CandidateList.h"

#include <algorithm>

namespace lunet {

int CandidateList::Find(const engine::KwicProperty& analysis) const {
    const auto found = std::ranges::find(candidates, analysis);
    return found == candidates.end() ? -1 : static_cast<int>(found - candidates.begin());
}

void CandidateList::Clear() {
    candidates.clear();
    fetched = false;
    current = -1;
}

}  // namespace lunet
