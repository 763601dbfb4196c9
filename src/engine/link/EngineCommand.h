#pragma once

#include "engine/link/ConsoleSetup.h"

namespace engine {

// The command line that a setting such as "Engine.TagCmd" holds, with its program found: a stored "Trelk.exe" is
// the Trelk beside the running program, else the one on PATH. Each word is quoted, since the console splits the
// line again. An empty setting gives an empty line.
QString EngineCommandLine(const QString& setting);

// An editor's engine: that command, in the engine's working folder and encoding from the settings.
ConsoleSetup EditorEngineSetup(const QString& commandSetting);

}  // namespace engine
