#pragma once

#include <QString>

namespace vetrix {

// Registering here tells hosts that do not stand beside the library where it is: the class's entries, under the
// user's "Classes" settings, name the library's path by the class id and the program ids. A host beside the library
// finds it without them.
class Registration {
public:
    // The path that the class id names, or an empty text when the class is not registered.
    static QString RegisteredPath();
    static bool Register(const QString& libraryPath);
    // Removes the class's entries; the AppID and CLSID groups as a whole stay.
    static bool Unregister();
};

}  // namespace vetrix
