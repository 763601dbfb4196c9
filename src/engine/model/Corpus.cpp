/*
 * Reads a corpus definition and the label and colour files that go with it, and builds the
 * engine's open command from the result. ReadDefinition splits the file into keys and values,
 * hands them to Apply, which reads the label file at once, and loads the colour rules last. The
 * rules' path depends on both definitionPath and corpusName, so they can be loaded or saved only
 * after those are set. The name table is filled separately, entry by entry, through ReadNameEntry.
 */
#include "engine/model/Corpus.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <iterator>
#include <utility>

#include "engine/text/StreamWriter.h"
#include "engine/text/TextLines.h"

namespace engine {
namespace {

// The leading decimal integer of the value, 0 when none.
std::int32_t LeadingInteger(const QString& value) {
    // Cuts the digits off first because toInt refuses trailing text: "12abc" gives 12, while "-"
    // or a number beyond 32 bits gives 0.
    qsizetype end = 0;
    if (end < value.size() && (value[end] == u'-' || value[end] == u'+')) ++end;
    while (end < value.size() && value[end].isDigit() && value[end].unicode() < 128) ++end;
    bool ok = false;
    const std::int32_t number = value.left(end).toInt(&ok);
    return ok ? number : 0;
}

std::vector<int> AllAttributes() {
    return {Morph, Reading, Pronunciation, Base, Pos, CType, CForm};
}

QString Quoted(const QString& text) {
    return u'"' + EscapeListText(text) + u'"';
}

}  // namespace

// Runs the default constructor first, so definitionPath is empty when the assignment keeps it.
Corpus::Corpus(const Corpus& other) : Corpus() {
    *this = other;
}

Corpus& Corpus::operator=(const Corpus& other) {
    if (this == &other) return *this;
    const QString path = definitionPath;
    corpusName = other.corpusName;
    server = other.server;
    user = other.user;
    password = other.password;
    posType = other.posType;
    posListPath = other.posListPath;
    labelListPath = other.labelListPath;
    attributes = other.attributes;
    dependencyLabels = other.dependencyLabels;
    names = other.names;
    lexiconType = other.lexiconType;
    colorRules = other.colorRules;
    definitionPath = path;
    return *this;
}

void Corpus::Reset() {
    corpusName.clear();
    server.clear();
    user.clear();
    password.clear();
    posListPath.clear();
    labelListPath.clear();
    posType = 0;
    lexiconType = 0;
    names.clear();
    attributes = AllAttributes();
    dependencyLabels = QStringList{QStringLiteral("*")};
    for (AttributeColorRule& rule : colorRules) rule.Reset();
}

bool Corpus::ReadDefinition(const QString& path, QString* error) {
    const std::optional<QStringList> lines = ReadTextLines(path, Encoding::Utf8(), error);
    if (!lines) return false;
    posType = 0;
    // Lines with the key attrs append to the list, so it must start empty or a second read would
    // add to the first.
    attributes.clear();
    posListPath.clear();
    labelListPath.clear();
    const QString folder = QFileInfo(path).absolutePath();
    for (const QString& raw : *lines) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" or with nothing before it are skipped. The first "=" splits, so a
        // value may contain more of them.
        if (equals <= 0) continue;
        Apply(line.left(equals), line.mid(equals + 1).trimmed(), folder, error);
    }
    if (attributes.empty()) attributes = AllAttributes();
    // Set before the load, since ColorRulePath works from it. The load's result is ignored because
    // the rules are optional; a read failure shows only in error.
    definitionPath = path;
    LoadColorRules(error);
    return true;
}

void Corpus::Apply(const QString& key, const QString& value, const QString& folder, QString* error) {
    if (key == u"lexicontype") {
        lexiconType = LeadingInteger(value);
    } else if (key == u"corpusname") {
        corpusName = value;
    } else if (key == u"server") {
        server = value;
    } else if (key == u"user") {
        user = value;
    } else if (key == u"password") {
        password = value;
    } else if (key == u"poslist") {
        posListPath = QDir::cleanPath(QDir(folder).absoluteFilePath(value));
    } else if (key == u"postype") {
        posType = LeadingInteger(value);
    } else if (key == u"attrs") {
        const int attribute = GetAttributeIndex(value);
        if (attribute >= 0) attributes.push_back(attribute);
    } else if (key == u"deplist") {
        labelListPath = QDir::cleanPath(QDir(folder).absoluteFilePath(value));
        // Read on the spot; a failure does not stop the definition and shows only in error.
        ReadDependencyLabels(error);
    }
}

bool Corpus::ReadDependencyLabels(QString* error) {
    // Cleared before the checks, so that a missing or unreadable file leaves no labels from an
    // earlier one.
    dependencyLabels.clear();
    // Only a missing file goes unsaid: opening anything else to see whether it opens could block on a FIFO.
    if (!QFileInfo::exists(labelListPath)) return true;
    QString reason;
    const std::optional<QStringList> lines = ReadTextLines(labelListPath, Encoding("MS932"), &reason);
    if (!lines) {
        if (error) {
            *error = QStringLiteral("Error while reading %1 near line %2\n%3").arg(labelListPath).arg(1).arg(reason);
        }
        return false;
    }
    dependencyLabels = *lines;
    return true;
}

StreamReader& Corpus::ReadNameEntry(StreamReader& reader) {
    std::int32_t id = 0;
    QString text;
    reader.ReadOpenParen().ReadNumber(id);
    reader.ReadString(text).ReadCloseParen();
    // An id of 0 or below is read past but not stored; a repeated id replaces the earlier text.
    if (id > 0) names[id] = text;
    return reader;
}

const QString* Corpus::FindName(std::int32_t id) const {
    const auto found = names.find(id);
    return found == names.end() ? nullptr : &found->second;
}

bool Corpus::HasAttribute(const QString& name) const {
    const int attribute = GetAttributeIndex(name);
    return attribute >= 0 && std::find(attributes.begin(), attributes.end(), attribute) != attributes.end();
}

char Corpus::GetDependencyLabelChar(unsigned n) const {
    if (std::cmp_greater_equal(n, dependencyLabels.size()) || dependencyLabels[n].isEmpty()) return '?';
    // Keeps the low byte only: U+0041 gives 'A', and U+3042 gives 0x42, which is 'B'.
    return static_cast<char>(dependencyLabels[n][0].unicode() & 0xFF);
}

QString Corpus::GetOpenCommand(const QString& encodingName) const {
    return QStringLiteral("O (") + Quoted(corpusName) + u' ' + Quoted(server) + u' ' + Quoted(user) + u' ' +
           Quoted(password) + u' ' + Quoted(encodingName) + QStringLiteral(" )\n");
}

QString Corpus::ColorRulePath() const {
    if (definitionPath.isEmpty() || corpusName.isEmpty()) return {};
    const QDir folder = QFileInfo(definitionPath).absoluteDir();
    const QFileInfo file(QDir::cleanPath(folder.absoluteFilePath(corpusName + QStringLiteral(".clr"))));
    // Refuses a name that is a path: "../x" ends up in the parent folder, and "a/../x" is refused
    // for its slash although it cleans to this folder.
    if (file.absoluteDir() != folder || corpusName.contains(u'/') || corpusName.contains(u'\\')) return {};
    return file.absoluteFilePath();
}

bool Corpus::LoadColorRules(QString* error) {
    const QString path = ColorRulePath();
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    QString reason;
    const std::optional<QStringList> lines = ReadTextLines(path, Encoding("UTF-16LE"), &reason);
    if (!lines) {
        if (error) *error = QStringLiteral("Cannot read the colour rules %1\n%2").arg(path, reason);
        return false;
    }
    auto line = lines->cbegin();
    for (AttributeColorRule& stored : colorRules) {
        // Rules pair with lines by position; a file with one line replaces the first rule and
        // leaves the other two as they are.
        if (line == lines->cend()) break;
        AttributeColorRule rule;
        rule.Parse(*line++);
        // The assignment also compiles the pattern, which Parse leaves undone.
        stored = rule;
    }
    return true;
}

bool Corpus::SaveColorRules() const {
    const QString path = ColorRulePath();
    if (path.isEmpty()) return false;
    QString text;
    for (const AttributeColorRule& rule : colorRules) text += rule.Format() + u'\n';
    const std::string bytes = Encoding("UTF-16LE").Encode(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The explicit flush matters: a write that fails while QSaveFile empties its buffer in commit would not stop
    // it from replacing the old file with the part that was written.
    const qint64 size = std::ssize(bytes);
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        // Drops the temporary file, so the rules saved before stay in place.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace engine
