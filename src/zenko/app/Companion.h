#pragma once

#include <QString>

class QWidget;

namespace zenko {

// Starts one of the programs that come with Tavik, found beside it or on PATH, in the engine's working folder, and
// leaves it to run on its own. Tells the user when it cannot be started.
bool StartCompanion(const QString& name, QWidget* parent);

}  // namespace zenko
