#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "morvane/Converter.h"
#include "morvane/ParseError.h"
#include "support/TestDatabase.h"

namespace morvane {
namespace {

// A text that outgrows its positions is refused at the line of the sentence that would not fit.
TEST(ConverterTest, RefusesATextTooLongAtTheLineOfTheSentenceThatPassesIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath("long.mecab");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("猫\t名詞\nが\t助詞\nEOS\n\n鳴く\t動詞\n犬\t名詞\nEOS\n");
    file.close();
    test::TestDatabase database;
    Settings settings;
    settings.source = path.toStdString();
    settings.corpusFormat = CorpusFormat::MeCab;
    settings.account = test::DatabaseAccount();
    settings.database = database.Name();
    settings.maxTextLength = 12;  // the first sentence takes 7 bytes in UTF-8, the second 10 more
    std::FILE* out = std::tmpfile();
    try {
        Converter(settings, out).Run();
        ADD_FAILURE() << "loaded";
    } catch (const ParseError& error) {
        EXPECT_EQ(std::string(error.what()), path.toStdString() +
                                                 ":5: The text is too long for 32-bit positions; "
                                                 "divide it into several corpora");
    }
    std::fclose(out);
}

}  // namespace
}  // namespace morvane
