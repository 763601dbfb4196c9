#pragma once

#include <QString>

namespace vetrix {
class IVetrixClassFactory;
}

namespace zenko {

// Finds the tree control's plug-in by its class id: first beside the program, then where its registration points.
// The plug-in stays loaded for the rest of the process.
class VetrixLoader {
public:
    // Null, with the reason in `error`, when no library of that class can be loaded.
    static vetrix::IVetrixClassFactory* Factory(QString* error = nullptr);
};

}  // namespace zenko
