#pragma once

#include <QString>

namespace zenko {

// The about box's version line for the program's file version, four numbers such as "1, 2, 3, 45" or "1.2.3.45":
// "Tavik Version 1.2.3 (Build 45)". Numbers that the text does not give count as 0; an empty version gives the
// plain "Tavik Version 1.0".
QString VersionLine(const QString& fileVersion);

}  // namespace zenko
