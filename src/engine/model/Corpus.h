#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/model/AttributeColorRule.h"
#include "engine/text/StreamReader.h"

namespace engine {

// A corpus as its definition file describes it, with the bibliographic names the engine sends and the word
// colour rules of the KWIC list. Reading a definition never changes the process's folder: relative paths and
// the colour-rule file are taken from the definition file's own folder.
class Corpus {
public:
    static constexpr int kColorRuleCount = 3;

    Corpus() { Reset(); }
    // A copy has no definition path; assignment keeps the target's own.
    Corpus(const Corpus& other);
    Corpus& operator=(const Corpus& other);

    // Everything but the definition path back to a new corpus: all seven attributes, the single label "*".
    void Reset();
    // The definition file (UTF-8); false when it cannot be read, and then nothing changes when it could not be
    // opened. Loads the labels (when it names a label file) and the colour rules. `error` (when given) says why
    // the definition could not be read, or, with true, which of the files it names could not.
    bool ReadDefinition(const QString& path, QString* error = nullptr);
    // The label file (code page 932), one label a line; a missing file gives no labels. False on a read error, or
    // when the file is no regular file of a text file's size, with `error` saying where.
    bool ReadDependencyLabels(QString* error = nullptr);
    // "(" id string ")"; an id above 0 stores the text under it.
    StreamReader& ReadNameEntry(StreamReader& reader);
    // The name of that id, or null.
    const QString* FindName(std::int32_t id) const;

    bool HasAttribute(const QString& name) const;
    // The first character of label n, in 8 bits; "?" when there is no such label.
    char GetDependencyLabelChar(unsigned n) const;
    // "O (" name server user password as strings, the encoding name quoted, ")" and a line feed.
    QString GetOpenCommand(const QString& encodingName) const;

    // The colour-rule file is the corpus name with ".clr", beside the definition file, in UTF-16 little-endian.
    // False when there is none, or when the name would lead out of that folder.
    bool LoadColorRules(QString* error = nullptr);
    bool SaveColorRules() const;
    QString ColorRulePath() const;

    QString definitionPath;
    QString corpusName;
    QString server;
    QString user;
    QString password;
    std::int32_t posType = 0;
    QString posListPath;
    QString labelListPath;
    std::vector<int> attributes;
    QStringList dependencyLabels;
    std::map<std::int32_t, QString> names;
    // 4 enables the compound-word commands.
    std::int32_t lexiconType = 0;
    std::array<AttributeColorRule, kColorRuleCount> colorRules;

private:
    void Apply(const QString& key, const QString& value, const QString& folder, QString* error);
};

}  // namespace engine
