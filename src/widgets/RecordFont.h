#pragma once

#include <QFont>

#include "kwicoption/FontRecord.h"

namespace widgets {

// The window font of a stored record: its height in pixels, weight, slant and face (mapped to an installed face
// by the substitutions that this installs on first use). Main thread only.
QFont MakeFont(const kwicoption::FontRecord& record);
// The font of that name in the font table.
QFont MakeNamedFont(const QString& name);

}  // namespace widgets
