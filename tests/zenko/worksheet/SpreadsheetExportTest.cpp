/*
 * Exports a small worksheet to CSV and xlsx files and reads them back with Python, so the result
 * is judged by a reader independent of the exporter. The fixture supplies a two-record document, a
 * temporary folder and an opener that only records paths, so no desktop program starts. A separate
 * test checks the rows of KwicExportTable in memory, layout by layout. The last tests cover
 * failures: too many rows, a missing folder and an opener that reports failure, with the message
 * boxes answered from a queue.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/model/AttributeNames.h"
#include "engine/model/KwicTarget.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/Positions.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/ExportOptions.h"
#include "zenko/worksheet/KwicExportTable.h"
#include "zenko/worksheet/SpreadsheetExport.h"
#include "zenko/worksheet/WorkbookExport.h"

namespace zenko {
namespace {

using Words = std::vector<std::pair<QString, QString>>;  // morph, pos

engine::KwicPortion Portion(const Words& words) {
    engine::KwicPortion portion;
    for (const auto& [morph, pos] : words) {
        engine::KwicProperty word;
        word.SetValue(engine::Morph, morph);
        word.SetValue(engine::Pos, pos);
        portion.Words().push_back(word);
    }
    return portion;
}

// The defaults fill the bib and position columns, so a test that is only about words can leave
// them out.
std::unique_ptr<engine::KwicItem> Item(const Words& left, const Words& centre, const Words& right,
                                       const QString& bib = QStringLiteral("b.txt"), int position = 42) {
    auto item = std::make_unique<engine::KwicItem>();
    item->left = Portion(left);
    item->centre = Portion(centre);
    item->right = Portion(right);
    item->target = engine::KwicTarget::Get(QStringLiteral("コーパス"));
    item->position = position;
    item->pivotOffset = 3;  // never written
    item->bib = bib;
    return item;
}

// The cells as another program reads them: Python's csv module, or openpyxl, which also says which cells hold
// numbers and which strings.
QJsonArray ReadBack(const QString& path) {
    // The suffix picks the reader, and a path without .xlsx is read as CSV. The CSV script gives
    // each cell as a string; the workbook script gives a pair of value and openpyxl type, where a
    // formula would show as "f" instead of "s". json.dumps escapes non-ASCII characters, so the
    // Japanese text does not depend on the encoding of Python's output.
    const QString script = path.endsWith(QStringLiteral(".xlsx"))
                               ? QStringLiteral(
                                     "import json,sys,openpyxl\n"
                                     "s=openpyxl.load_workbook(sys.argv[1]).active\n"
                                     "print(json.dumps([[[c.value,c.data_type] for c in r] "
                                     "for r in s.iter_rows()]))\n")
                               : QStringLiteral(
                                     "import csv,json,sys\n"
                                     "print(json.dumps(list(csv.reader(open(sys.argv[1],"
                                     "encoding='utf-8',newline='')))))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    EXPECT_TRUE(python.waitForFinished(30000));
    // A failed script does not stop the test here. Its output then parses to an empty array, and
    // the callers' checks on the row count fail as well.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

class SpreadsheetExportTest : public testing::Test {
protected:
    SpreadsheetExportTest() {
        // The first record holds text that is easy to damage: "=1+1" could turn into a formula,
        // and the quotes and comma in "a,b" must be escaped in CSV.
        document_.AppendItem(Item(
            {{QStringLiteral("BOS"), QStringLiteral("BOS/EOS")}, {QStringLiteral("=1+1"), QStringLiteral("記号")}},
            {{QStringLiteral("猫"), QStringLiteral("名詞")}},
            {{QStringLiteral("\"a,b\""), QStringLiteral("記号")}, {QStringLiteral("EOS"), QStringLiteral("BOS/EOS")}}));
        // The second record has empty contexts and a null bib, which covers cells without text.
        document_.AppendItem(Item({}, {{QStringLiteral("犬"), QStringLiteral("名詞")}}, {}, QString(), 7));
    }

    SpreadsheetExport Exporter() {
        return SpreadsheetExport(
            nullptr,
            [this](const QString& path) {
                // The lambda writes to the fixture's own list, so an exporter must not be used
                // after the fixture is gone.
                opened_ << path;
                return true;
            },
            folder_.path());
    }

    // Declared first, so the setting is in force before document_ is built and until after it is
    // destroyed.
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    QTemporaryDir folder_;
    CZenkoDoc document_;
    QStringList opened_;
};

TEST_F(SpreadsheetExportTest, AnotherReaderFindsEveryCellOfTheCsvFileAndTheWorkbook) {
    ExportOptions options;
    options.layout = ExportOptions::ContextWise;
    const QStringList header = {"index", "corpus", "position", "Left", "Center", "Right", "bib"};
    // BOS and EOS are in the record's contexts but not in these cells, since this layout leaves
    // the boundary words out.
    const QStringList first = {"1", "コーパス", "42", "=1+1", "猫", "\"a,b\"", "b.txt"};
    const QStringList second = {"2", "コーパス", "7", "", "犬", "", ""};
    for (const int destination : {ExportOptions::Csv, ExportOptions::Excel}) {
        SCOPED_TRACE(destination);
        options.destination = destination;
        const QString path = Exporter().Export(document_, options);
        ASSERT_FALSE(path.isEmpty());
        // takeLast also empties the list, so the next round can only match a path that its own
        // export opened.
        EXPECT_EQ(opened_.takeLast(), path);
        constexpr auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::ReadOwner));
        // The exported file must be neither readable nor writable for group and others.
        EXPECT_FALSE(QFile::permissions(path) & others);
        const QJsonArray rows = ReadBack(path);
        // One header row and two records. The assertion stops the test before rows[r] is used on a
        // shorter array.
        ASSERT_EQ(rows.size(), 3);
        int r = 0;
        for (const QStringList& expected : {header, first, second}) {
            const QJsonArray cells = rows[r].toArray();
            ASSERT_EQ(cells.size(), expected.size());
            for (int c = 0; c < expected.size(); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
                if (destination == ExportOptions::Csv) {
                    EXPECT_EQ(cells[c].toString(), expected[c]);
                    continue;
                }
                const QJsonArray cell = cells[c].toArray();
                // Numbers are numbers, all else strings; "=1+1" is no formula, and an empty cell is not written.
                const bool number = r > 0 && (c == 0 || c == 2);
                // Emptiness is checked first, because openpyxl gives None for a missing cell,
                // which arrives as a JSON null and has no text to compare.
                if (expected[c].isEmpty()) {
                    EXPECT_TRUE(cell[0].isNull());
                } else if (number) {
                    EXPECT_EQ(cell[0].toInt(), expected[c].toInt());
                    EXPECT_EQ(cell[1].toString(), "n");
                } else {
                    EXPECT_EQ(cell[0].toString(), expected[c]);
                    EXPECT_EQ(cell[1].toString(), "s");
                }
            }
            ++r;
        }
    }
    // Both exports stay in the folder under names containing "tvk"; the second neither replaces
    // nor removes the first.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).filter(QStringLiteral("tvk")).size(), 2);
}

TEST(KwicExportTableTest, LayoutsSpacingAndPartsOfSpeech) {
    // Each inner word has its own letter and part of speech, so a swapped or dropped word shows in
    // the joined text.
    const auto item = Item({{"BOS", "BOS/EOS"}, {"a", "X"}, {"b", "Y"}, {"c", "Z"}}, {{"d", "W"}, {"e", "V"}},
                           {{"f", "U"}, {"EOS", "BOS/EOS"}});
    const struct {
        int layout;
        bool mixPos, spacing;
        // Only the cells that depend on the layout are listed. With spacing, each word is followed
        // by a blank and a further blank parts the contexts from the centre, hence "a b c  d e  f
        // ".
        std::vector<std::pair<int, QString>> cells;  // column, text
    } cases[] = {
        {ExportOptions::SentenceWise, false, false, {{3, "abcdef"}}},
        {ExportOptions::SentenceWise, false, true, {{3, "a b c  d e  f "}}},
        {ExportOptions::SentenceWise, true, false, {{3, "a/X b/Y c/Z d/W e/V f/U "}}},
        {ExportOptions::ContextWise, false, true, {{3, "a b c "}, {4, "d e "}, {5, "f "}}},
        // The boundary words count here; the centre gives its first word only.
        {ExportOptions::WordWise,
         false,
         false,
         {{9, "BOS"}, {10, "a"}, {11, "b"}, {12, "c"}, {13, "d"}, {14, "f"}, {15, "EOS"}}},
        {ExportOptions::WordWise,
         true,
         true,
         {{9, "BOS/BOS/EOS"}, {10, "a/X"}, {11, "b/Y"}, {12, "c/Z"}, {13, "d/W"}, {14, "f/U"}, {15, "EOS/BOS/EOS"}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.layout << test.mixPos << test.spacing);
        ExportOptions options;
        options.layout = test.layout;
        options.mixPos = test.mixPos;
        options.wordSpacing = test.spacing;
        const KwicExportTable table(options);
        std::vector<QString> cells;
        // The 5 is the record's number in the output and comes back as the text of column 0.
        table.Row(*item, 5, cells);
        ASSERT_EQ(platform::IntSize(cells), table.ColumnCount());
        ASSERT_EQ(table.Header().size(), cells.size());
        // Columns not named by the case stay empty strings, so the comparison also catches text in
        // a wrong column.
        std::vector<QString> expected(cells.size());
        expected[0] = "5", expected[1] = "コーパス", expected[2] = "42", expected.back() = "b.txt";
        for (const auto& [column, text] : test.cells) expected[platform::ToIndex(column)] = text;
        EXPECT_EQ(cells, expected);
    }
    ExportOptions wordWise;
    wordWise.layout = ExportOptions::WordWise;
    const auto header = KwicExportTable(wordWise).Header();
    // Columns 3 to 23 stand for the offsets -10 to 10, so column 13 is the centre and "c", the
    // last left word, falls in column 12.
    EXPECT_EQ(header[3], "-10");
    EXPECT_EQ(header[13], "0");
    EXPECT_EQ(header[23], "10");
    EXPECT_EQ(header[24], "bib");
}

TEST_F(SpreadsheetExportTest, AWorksheetLongerThanASheetIsRefusedAndNothingIsOpened) {
    const QString path = folder_.filePath(QStringLiteral("long.xlsx"));
    // The limit counts the header: 2 leaves room for one record, and the document has two. With 3
    // the same document just fits.
    const QString error = WorkbookExport(2).Write(path, document_, ExportOptions{});
    EXPECT_TRUE(error.contains(QStringLiteral("more than the 1 rows"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(WorkbookExport(3).Write(path, document_, ExportOptions{}).isEmpty());
    EXPECT_EQ(ReadBack(path).size(), 3);
}

TEST_F(SpreadsheetExportTest, AMissingFolderIsToldAndNothingIsOpened) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    // One answer is queued for the one message expected; the lambda above turns an unexpected
    // prompt into a test failure.
    answers.AnswerMessage(QMessageBox::Ok);
    SpreadsheetExport missing(
        nullptr,
        [this](const QString& path) {
            opened_ << path;
            return true;
        },
        folder_.filePath(QStringLiteral("gone")));
    // The folder "gone" is never created, so the export has nowhere to write.
    ExportOptions options;
    options.destination = ExportOptions::Csv;
    EXPECT_TRUE(missing.Export(document_, options).isEmpty());
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Failed to access Temporary Folder");
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(SpreadsheetExportTest, AFileTheDesktopCannotOpenIsNamed) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerMessage(QMessageBox::Ok);
    ExportOptions options;
    options.destination = ExportOptions::Csv;
    // This opener always reports failure. The file's path is still returned, and the message must
    // end with that same path.
    const QString path = SpreadsheetExport(
                             nullptr, [](const QString&) { return false; }, folder_.path())
                             .Export(document_, options);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Failed to execute command: " + path);
}

}  // namespace
}  // namespace zenko
