#pragma once

#include <QList>

namespace zenko {

class CChildFrame;

// Attribute Color Settings of a worksheet: the colour rules of its current corpus, in the colour dialog. The other
// worksheets that list the same corpus take the new rules as well, and each of them repaints.
void EditColourRules(CChildFrame& frame, const QList<CChildFrame*>& worksheets);

}  // namespace zenko
