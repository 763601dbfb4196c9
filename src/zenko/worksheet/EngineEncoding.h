#pragma once

#include "engine/text/Encoding.h"

namespace zenko {

// The encoding that the engine speaks, from "Engine.Encode"; UTF-8 when the setting names no encoding known here.
engine::Encoding EngineEncoding();

}  // namespace zenko
