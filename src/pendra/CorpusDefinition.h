#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "engine/model/AttributeNames.h"

class QWidget;

namespace pendra {

// The corpus definition that the wizard's pages edit: the definition file's values, and how the converter is to
// load the corpus. The indexes are those of the wizard's lists, stored as they are.
class CorpusDefinition {
public:
    // How the converter is started: each argument is one value, as it stands.
    struct ConverterRun {
        QString program;
        QStringList arguments;
    };

    CorpusDefinition() { Reset(); }

    void Reset();
    // False when the file cannot be read; the record then stays as it was.
    bool Load(const QString& path);
    // All or nothing, readable by the owner alone, since the file holds the password.
    bool Save(const QString& path) const;

    // 0, kRefused, or the id of a message for the user. Tells the user when the server becomes localhost, and asks
    // before an existing corpus is overwritten.
    int Validate(QWidget* parent);
    // 0, kCannotConnect or kDatabaseExists.
    int CheckDatabase(QString* error) const;
    // 0, kCannotConnect or kCannotQuery, with the client's error text.
    int ListDatabases(QString* error, QStringList* names) const;

    ConverterRun GetConverterArguments() const;
    // The converter's command as the user is shown it, the password hidden.
    QString GetConverterCommandLine() const;

    QString definitionPath;
    QString source;
    bool task = false;  // Modify: write back to the file that was read
    int sourceType = 0;
    int spacing = 0;
    int lexiconType = 0;
    QString lexiconFile;
    QString corpusName;
    QString server;
    QString user;
    QString password;
    QString posList;
    int posType = 0;
    std::array<bool, engine::kAttributeCount> attributes{};
    QString depList;

private:
    void Apply(const QString& key, const QString& value);
    QByteArray Text() const;
};

}  // namespace pendra
