#pragma once

#include <string>

#include "engine/text/Encoding.h"

namespace trelk {

// What the latest O, M and I lines set, which later commands read.
struct SessionSettings {
    engine::Encoding encoding = engine::Encoding("Shift_JIS");
    std::string textFilter;
    char queryMode = 'w';
    char displayMode = 'w';
};

}  // namespace trelk
