#pragma once

#include <QString>
#include <QStringList>

namespace borvo {

// The editor's command line: the corpus definition file, then the sentence id; later arguments are only counted.
struct CBorvoCommandLineInfo {
    void ParseParam(const QString& argument);
    void Parse(const QStringList& arguments);
    bool IsValid() const { return count >= 2 && !definitionPath.isEmpty(); }

    QString definitionPath;
    int sentenceId = 0;
    int count = 0;
};

}  // namespace borvo
