#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "support/TestDatabase.h"

namespace system_test {

// A corpus loaded by the real converter into a database of its own, with the definition file that opens it.
class TavikCorpus {
public:
    // Loads the CaboCha files of the folder; the test fails when the converter does.
    TavikCorpus(const QString& stem, const QString& folder, const QString& definitionPath);

    const QString& Definition() const { return definition_; }
    QString Name() const { return QString::fromStdString(database_.Name()); }

private:
    test::TestDatabase database_;
    QString definition_;
};

// The sample's sentences, each as its surfaces run together, read from the files themselves.
QStringList SampleSentences();
// How often the text occurs in the sentences.
int Matches(const QStringList& sentences, const QString& text);

// A CaboCha file of `sentences` copies of one short sentence, for answers that take a while.
void WriteLargeCorpus(const QString& folder, int sentences);

// The engines that this process started and that still run.
std::vector<int> RunningEngines();

}  // namespace system_test
