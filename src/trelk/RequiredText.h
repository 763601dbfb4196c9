#pragma once

#include <QString>

#include <string>

namespace trelk {

// The longest run of plain characters that every match of the regular expression holds, in UTF-8, or "" when none
// is sure. It errs toward "": a pattern with an alternative, an escape, a flag group or a look-around gives none,
// and a character under a quantifier that allows zero of it ends the run without it. Case is not folded, so it
// serves only a pattern that matches case exactly.
std::string RequiredText(const QString& pattern);

}  // namespace trelk
