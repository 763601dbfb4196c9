#pragma once

#include <array>

namespace zenko {

using ColumnWidths = std::array<int, 9>;

// The widths that the settings start with, in pixels of the font they were measured in (see platform/ui/Widths.h).
inline constexpr ColumnWidths kDefaultWidths = {50, 20, 0, 70, 0, 200, 60, 200, 0};

// Shares the room that the client area leaves between the left and right context columns; a hidden centre
// column gets 10 pixels from them first.
ColumnWidths AutoAdjustWidths(ColumnWidths widths, int clientWidth);
// Gives the left and centre columns' room to the right context column.
ColumnWidths AdjustWidthsLeft(ColumnWidths widths);

}  // namespace zenko
