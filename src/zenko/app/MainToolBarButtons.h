#pragma once

#include <span>

#include "zenko/app/CommandBar.h"

namespace zenko {

// The buttons of "ToolBar", in order, with separators between the groups.
std::span<const BarButton> MainToolBarButtons();

}  // namespace zenko
