#pragma once

#include "engine/link/ConsoleSetup.h"

namespace lunet {

// The editor's engine, which "Engine.TagCmd" names: a stored "Trelk.exe" is the Trelk beside this program.
engine::ConsoleSetup EditorEngineSetup();

}  // namespace lunet
