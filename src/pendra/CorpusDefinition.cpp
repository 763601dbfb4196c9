/*
 * Keeps the wizard's corpus definition, reads and writes it as key=value lines, checks it and
 * turns it into the converter's command. Load splits the file and hands the pairs to Apply; Text
 * produces the same keys for Save. Validate takes the fields in order, may fill in the server and
 * save again, and asks CheckDatabase last, since that needs the account fields.
 * GetConverterArguments builds the list that is run, and GetConverterCommandLine masks the
 * password by its position in that list.
 */
#include "pendra/CorpusDefinition.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>

#include "pendra/Messages.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/ui/Prompt.h"
#include "store/Connection.h"

namespace pendra {
namespace {

// The leading decimal integer of a value; 0 when there is none.
int LeadingNumber(const QString& value) {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+"));
    // "3 abc" gives 3. Without a match the captured text is empty, and toInt turns that, like a
    // number too large for int, into 0.
    return number.match(value).captured().toInt();
}

QString CorpusFormat(int sourceType) {
    switch (sourceType) {
        case 0: return QStringLiteral("English");
        case 2: return QStringLiteral("ChaSen");
        case 3: return QStringLiteral("MeCab");
        case 4: return QStringLiteral("KNP");
        case 5: return QStringLiteral("JUMAN");
        // Takes index 1 and also every index outside the list, such as one read from an edited
        // file.
        default: return QStringLiteral("CaboCha");
    }
}

QString LexiconFormat(int lexiconType) {
    switch (lexiconType) {
        case 2: return QStringLiteral("CaboCha");
        case 3: return QStringLiteral("ChaSen");
        case 4: return QStringLiteral("Comp");
        // Index 1 ends here. Index 0 does not arrive, because GetConverterArguments passes a
        // lexicon only for types above 0.
        default: return QStringLiteral("English");
    }
}

// A value that holds a blank or a quote is shown quoted, as a shell would need it.
QString Shown(const QString& value) {
    // An empty value is quoted too, so that it shows as "" instead of vanishing between two
    // blanks.
    if (!value.isEmpty() && !value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('"'))) return value;
    QString quoted = value;
    // Backslashes are doubled first; in the other order the ones added before quotes would be
    // doubled as well. C:\a b becomes "C:\\a b".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

store::Account AccountOf(const CorpusDefinition& definition) {
    return {definition.server.toStdString(), definition.user.toStdString(), definition.password.toStdString()};
}

}  // namespace

void CorpusDefinition::Reset() {
    for (QString* text :
         {&definitionPath, &source, &lexiconFile, &corpusName, &server, &user, &password, &posList, &depList}) {
        text->clear();
    }
    task = false;
    sourceType = spacing = lexiconType = posType = 0;
    attributes.fill(true);
}

bool CorpusDefinition::Load(const QString& path) {
    const auto lines = platform::TextFile::ReadLines(path, "UTF-8");
    if (!lines) return false;
    // Cleared only once the file has been read, because attrs lines can only switch attributes on.
    // The other fields are not reset: a key that the file lacks keeps the value the record already
    // had.
    attributes.fill(false);
    bool named = false;
    for (const QString& raw : *lines) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines without an equals sign and lines with nothing before it. Only the first sign
        // splits, so a value may contain more of them.
        if (equals <= 0) continue;
        const QString key = line.left(equals);
        named = named || key == QLatin1String("attrs");
        Apply(key, line.mid(equals + 1).trimmed());
    }
    // A file without any attrs line means all attributes, as after Reset.
    if (!named) attributes.fill(true);
    return true;
}

// A key that matches no branch is ignored, so extra lines in a file do no harm to loading, but
// Text does not write them back.
void CorpusDefinition::Apply(const QString& key, const QString& value) {
    if (key == QLatin1String("source"))
        source = value;
    else if (key == QLatin1String("sourcetype"))
        sourceType = LeadingNumber(value);
    else if (key == QLatin1String("sourcespacing"))
        spacing = LeadingNumber(value);
    else if (key == QLatin1String("lexicontype"))
        lexiconType = LeadingNumber(value);
    else if (key == QLatin1String("lexiconfile"))
        lexiconFile = value;
    else if (key == QLatin1String("corpusname"))
        corpusName = value;
    else if (key == QLatin1String("server"))
        server = value;
    else if (key == QLatin1String("user"))
        user = value;
    else if (key == QLatin1String("password"))
        password = value;
    else if (key == QLatin1String("poslist"))
        posList = value;
    else if (key == QLatin1String("postype"))
        posType = LeadingNumber(value);
    else if (key == QLatin1String("deplist"))
        depList = value;
    else if (key == QLatin1String("attrs")) {
        // Each attrs line names one attribute, so repeated lines add up; a name with a negative
        // index is passed over.
        const int index = engine::GetAttributeIndex(value);
        if (index >= 0) attributes[engine::AttributeSlot(index)] = true;
    }
}

QByteArray CorpusDefinition::Text() const {
    QString text;
    const auto line = [&](const char* key, const QString& value) {
        text += QLatin1String(key) + QLatin1Char('=') + value + QStringLiteral("\r\n");
    };
    line("source", source);
    line("sourcetype", QString::number(sourceType));
    line("sourcespacing", QString::number(spacing));
    line("lexicontype", QString::number(lexiconType));
    // Empty optional paths are left out altogether, while the other text values are written even
    // when empty.
    if (!lexiconFile.isEmpty()) line("lexiconfile", lexiconFile);
    line("corpusname", corpusName);
    line("server", server);
    line("user", user);
    line("password", password);
    if (!posList.isEmpty()) line("poslist", posList);
    line("postype", QString::number(posType));
    for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) {
        if (attributes[engine::AttributeSlot(attribute)]) line("attrs", engine::AttributeName(attribute));
    }
    if (!depList.isEmpty()) line("deplist", depList);
    return text.toUtf8();
}

bool CorpusDefinition::Save(const QString& path) const {
    const QByteArray bytes = Text();
    return platform::SaveFile(path, [&](QIODevice& device) {
        // Before the first byte, so that the password is never readable by others.
        auto* file = qobject_cast<QFileDevice*>(&device);
        // A device that is not a file, a refused permission change or a short write all count as
        // failure.
        return file && file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
               device.write(bytes) == bytes.size();
    });
}

// Stops at the first problem, so the user gets one message at a time. The checks that need no
// connection come first.
int CorpusDefinition::Validate(QWidget* parent) {
    if (source.isEmpty()) return kNoSource;
    QFile input(source);
    // A folder cannot be opened as a file but is a valid source, so failing to open is an error
    // only for something that is not a folder.
    if (!input.open(QIODevice::ReadOnly) && !QFileInfo(source).isDir()) return kCannotOpenSource;
    input.close();
    if (corpusName.isEmpty()) return kNoCorpusName;
    if (server.isEmpty()) {
        platform::ui::Prompt::Message(QMessageBox::Information, MessageText(kNoServer), QMessageBox::Ok, parent);
        server = QStringLiteral("localhost");
        // The filled-in server is written back, so that the definition file agrees with the
        // record; a definition without a path has no file to update.
        if (!definitionPath.isEmpty() && !Save(definitionPath)) return kSaveFailed;
    }
    if (user.isEmpty()) return kNoUser;
    if (password.isEmpty()) return kNoPassword;
    QString error;
    const int check = CheckDatabase(&error);
    if (check == kDatabaseExists &&
        platform::ui::Prompt::Message(QMessageBox::Question, MessageText(kDatabaseExists),
                                      QMessageBox::Yes | QMessageBox::No, parent) != QMessageBox::Yes) {
        return kRefused;
    }
    // Here an existing database means that the user agreed to overwrite it, which counts as fine.
    // What else remains is kFine or kCannotConnect.
    return check == kDatabaseExists ? kFine : check;
}

int CorpusDefinition::CheckDatabase(QString* error) const {
    try {
        store::Connection connection(AccountOf(*this));
        // Being able to select the corpus's database is the test for its existence. An error
        // thrown by either step is reported as kCannotConnect.
        return connection.SelectDatabase(corpusName.toStdString()) ? kDatabaseExists : kFine;
    } catch (const store::Error& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return kCannotConnect;
    }
}

int CorpusDefinition::ListDatabases(QString* error, QStringList* names) const {
    // Declared outside the two try blocks so that a failed connection and a failed query give
    // different results.
    std::unique_ptr<store::Connection> connection;
    try {
        connection = std::make_unique<store::Connection>(AccountOf(*this));
    } catch (const store::Error& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return kCannotConnect;
    }
    try {
        // Names are appended to what the caller's list already holds. The query finishes before
        // the first append, so a failed one leaves the list as it was.
        for (const std::string& name : connection->ListDatabases()) names->append(QString::fromStdString(name));
        return kFine;
    } catch (const store::Error& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return kCannotQuery;
    }
}

CorpusDefinition::ConverterRun CorpusDefinition::GetConverterArguments() const {
    ConverterRun run{QStringLiteral("Morvane"), {}};
    QStringList& arguments = run.arguments;
    arguments << (QFileInfo(source).isDir() ? QStringLiteral("-f") : QStringLiteral("-c")) << source;
    if (!lexiconFile.isEmpty() && lexiconType > 0) {
        arguments << QStringLiteral("--lexiconformat") << LexiconFormat(lexiconType) << QStringLiteral("-l")
                  << lexiconFile;
    }
    arguments << QStringLiteral("--force") << QStringLiteral("--corpusformat") << CorpusFormat(sourceType)
              << QStringLiteral("--spacing") << (spacing == 1 ? QStringLiteral("Japanese") : QStringLiteral("English"));
    // The folder is passed with a closing separator: /tmp becomes /tmp/.
    arguments << QStringLiteral("-t") << QDir::toNativeSeparators(QDir::tempPath() + QLatin1Char('/'));
    // These eight values must stay last and in this order, since GetConverterCommandLine finds the
    // password by counting from the end.
    arguments << QStringLiteral("-h") << server << QStringLiteral("-u") << user << QStringLiteral("-p") << password
              << QStringLiteral("-d") << corpusName;
    return run;
}

QString CorpusDefinition::GetConverterCommandLine() const {
    const ConverterRun run = GetConverterArguments();
    // Without a lexicon there are 17 arguments and the password is at index 14; a lexicon adds
    // four in front, giving 21 and 18.
    const qsizetype secret = run.arguments.size() - 3;  // the password, before "-d" and the name
    QStringList shown{run.program};
    for (qsizetype i = 0; i < run.arguments.size(); ++i) {
        shown << (i == secret ? QStringLiteral("********") : Shown(run.arguments[i]));
    }
    return shown.join(QLatin1Char(' '));
}

}  // namespace pendra
