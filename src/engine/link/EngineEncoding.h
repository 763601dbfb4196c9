#pragma once

#include "engine/text/Encoding.h"

namespace engine {

// The encoding that the engine speaks, from "Engine.Encode", which always names one (the settings refuse others).
Encoding EngineEncoding();

}  // namespace engine
