#pragma once

#include <QString>

#include <string_view>

#include "engine/link/PipedProcess.h"

class QWidget;

namespace zenko {

// Passes the engine's word structure lines on to the word structure viewer, which it keeps running: started with
// the first line, and again with the next line after the user has closed it. One viewer serves every worksheet.
class WordStructureRelay {
public:
    explicit WordStructureRelay(QString program = QStringLiteral("Quillo.exe")) : program_(std::move(program)) {}

    // The one that the worksheets share.
    static WordStructureRelay& Viewer();

    // One line, in the engine encoding and without its line feed. False, after telling the user, when the viewer
    // cannot be started.
    bool Relay(std::string_view line, QWidget* parent = nullptr);

private:
    QString program_;
    engine::PipedProcess process_;
};

}  // namespace zenko
