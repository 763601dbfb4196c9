#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lunet {

// The editor's command line: the corpus definition file, a count that is not checked, then begin and end byte
// positions in turns.
struct CLunetCommandLineInfo {
    QString corpusFile;
    std::vector<long long> begins;
    std::vector<long long> ends;
    int parameters = 0;

    // Every argument after the program, flags included, in order.
    void Parse(const QStringList& arguments);
    void ParseParam(const QString& parameter);
    bool IsValid() const { return parameters > 3 && !corpusFile.isEmpty(); }
};

}  // namespace lunet
