/*
 * Looks up the viewer program and asks for it to be started before each line, then writes the line
 * to its process.
 */
#include "zenko/app/WordStructureRelay.h"

#include "platform/ProgramPaths.h"
#include "platform/ui/Prompt.h"

namespace zenko {

WordStructureRelay& WordStructureRelay::Viewer() {
    static WordStructureRelay viewer;
    return viewer;
}

bool WordStructureRelay::Relay(std::string_view line, QWidget* parent) {
    const QString path = platform::FindProgram(program_);
    process_.SetPath(path);
    if (!process_.Start()) {
        // An empty path means the program was not found, so the message names the program instead.
        platform::ui::Prompt::Warning(
            QStringLiteral("Could not start Quillo process\n%1").arg(path.isEmpty() ? program_ : path), parent);
        return false;
    }
    // The copy adds the line feed that ends the line for the viewer.
    std::string bytes(line);
    bytes += '\n';
    process_.Write(std::move(bytes));
    return true;
}

}  // namespace zenko
