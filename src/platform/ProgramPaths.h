#pragma once

#include <QString>

namespace platform {

// The folder that holds the running program, where its companions are built too.
QString ProgramFolder();

// The program of that name beside the running one, else on PATH; empty when neither has it. A trailing ".exe",
// which stored settings may hold, is ignored.
QString FindProgram(const QString& name);

}  // namespace platform
