#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace engine {

// How a console runs its child. The main program's console and the editors' differ only in the setting that names
// the command, which their owners read.
struct ConsoleSetup {
    enum class Kind {
        Engine,     // the query engine: lines go to the listener, and are shown only with showLog
        RunWindow,  // a preparation tool's run: every line is shown, nothing goes to a listener
    };
    Kind kind = Kind::Engine;
    // A command line, split into a program and its arguments and started without a shell. For the engine, an empty
    // one runs the command interpreter that the environment variable ComSpec names, with "/U".
    QString command;
    QString workingFolder;               // the engine's; a run window's child starts in this process's folder
    std::string encoding = "Shift_JIS";  // of the engine's lines; a run window reads UTF-8, else MS932
    bool showLog = false;
    // A run window's program and its arguments, each passed as it stands; when set, `command` is what the window
    // echoes, so that it can hide a password.
    QString program;
    QStringList arguments;
};

}  // namespace engine
