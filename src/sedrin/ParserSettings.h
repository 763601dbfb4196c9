#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <vector>

namespace sedrin {

// The parser's settings, kept in the front end's profile between runs. The list indexes are passed as they are.
class ParserSettings {
public:
    void Load(QSettings& profile);
    void Save(QSettings& profile) const;

    // Each argument as the parser receives it.
    QStringList GetArguments() const;
    // The command as the user is shown it.
    QString GetCommandLine() const;
    // The settings as lines of a resource file for the parser; false when it cannot be written whole.
    bool WriteResourceFile(const QString& path) const;

    QString inputFile;
    QString outputFile;
    int outputFormat = 0;
    int inputLayer = 0;
    int outputLayer = 0;
    int neMode = 0;
    int analyzerType = 0;
    QString parserModelFile;
    QString chunkerModelFile;
    QString neModelFile;
    QString chasenrcFile;
    QString mecabrcFile;
    bool useResourceFile = false;
    QString resourceFile;
    QString editor = QStringLiteral("Notepad");

private:
    struct Part {
        QString option;
        QString value;
        bool quoted;
    };
    std::vector<Part> Parts() const;
};

}  // namespace sedrin
