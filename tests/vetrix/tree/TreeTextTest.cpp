/*
 * Builds record text with the shared helpers, lets TreeText parse it into a header and a
 * StructureModel, and compares the resulting phrases and arrows with literal expectations. Read
 * does the parsing and Spans reduces the arrows to sorted number pairs, so most tests are one
 * record in and one list of pairs out. Phrases are numbered from 1, and the root's arrow points
 * one past the last phrase. The later tests write a model back as tree and snapshot text and
 * compare the exact bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TreeRecords.h"
#include "engine/model/AttributeNames.h"
#include "vetrix/tree/TreeText.h"

namespace vetrix {
namespace {

using testing::Chain;
using testing::Record;
using testing::W;

// Sorting makes the comparison independent of the order in which the model keeps its arrows.
// Labels are dropped, so a test that cares about one reads Arrows() itself.
std::vector<std::pair<int, int>> Spans(const StructureModel& model) {
    std::vector<std::pair<int, int>> spans;
    for (const Dependency& arrow : model.Arrows()) spans.emplace_back(arrow.source, arrow.target);
    std::sort(spans.begin(), spans.end());
    return spans;
}

struct Loaded {
    TreeHeader header;
    StructureModel model;
    std::optional<engine::ListFormatException> error;
};

// A parse error is returned beside the header and model instead of ending the test, so a caller
// can check both the fault and what was read before it.
Loaded Read(const std::string& record, const char* encoding = "UTF-8") {
    Loaded loaded;
    loaded.error = TreeText(engine::Encoding(encoding)).ReadRecord(record, loaded.header, loaded.model);
    return loaded;
}

using Spans_ = std::vector<std::pair<int, int>>;

TEST(TreeText, RecordBecomesPhrasesWithoutBoundariesAndItsEndCountsBytesInTheEncoding) {
    const std::string record = Record({{"日本", 1, 2, 'D'}, {"の", 1, 2, 'D'}, {"山", 2, 0}});
    const Loaded utf8 = Read(record);
    ASSERT_FALSE(utf8.error);
    ASSERT_EQ(utf8.model.PhraseCount(), 2);
    EXPECT_EQ(utf8.model.Phrases()[0].size(), 2U);
    EXPECT_EQ(utf8.header.target, "corpus");
    EXPECT_EQ(utf8.header.record, 7);
    EXPECT_EQ(utf8.header.start, 100);
    // 日本, の and 山 are four characters of three bytes in UTF-8, so the end is 100 + 12. In
    // Shift_JIS they take two bytes each, hence 100 + 8 below.
    EXPECT_EQ(utf8.header.end, 100 + 12);
    EXPECT_EQ(Spans(utf8.model), (Spans_{{1, 2}, {2, 3}}));
    EXPECT_EQ(utf8.model.Arrows()[0].label, 'D');

    const std::string sjis =
        TreeText(engine::Encoding("Shift_JIS")).GetEncoding().Encode(QString::fromStdString(record));
    EXPECT_EQ(Read(sjis, "Shift_JIS").header.end, 100 + 8);
}

TEST(TreeText, FirstWordOpensAPhraseWhateverItsNumber) {
    // The words numbered -1 share one phrase, which becomes phrase 1, and c opens phrase 2. The
    // arrow 2→3 is the root pointing at the final, one past the two phrases.
    const Loaded loaded = Read(Record({{"a", -1, 2, 'D'}, {"b", -1, 2}, {"c", 2, 0}}));
    ASSERT_EQ(loaded.model.PhraseCount(), 2);
    EXPECT_EQ(loaded.model.Phrases()[0].size(), 2U);
    EXPECT_EQ(Spans(loaded.model), (Spans_{{1, 2}, {2, 3}}));
}

TEST(TreeText, RecordWithoutDependenciesIsOnePhraseOnTheFinal) {
    const Loaded loaded = Read(Record({{"a", 0, 0}, {"b", 0, 0}}));
    EXPECT_EQ(loaded.model.PhraseCount(), 1);
    EXPECT_EQ(Spans(loaded.model), (Spans_{{1, 2}}));
}

// Real corpora carry these; each gives a tree that can be drawn, the first headless phrase being the root.
TEST(TreeText, FaultyTreesGiveTheBestTreeThatCanBeDrawn) {
    struct Case {
        const char* name;
        std::vector<W> words;
        Spans_ spans;
    };
    // With two roots, a gets the arrow to the final, 1→4, and b gets none. A head that is missing
    // or is the phrase itself counts as no head. In the last case 5, 7 and 9 become 1, 2 and 3,
    // and the heads are renumbered with them.
    const std::vector<Case> cases = {
        {"two roots", {{"a", 1, 0}, {"b", 2, 0}, {"c", 3, 2}}, {{1, 4}, {3, 2}}},
        {"head that does not exist", {{"a", 1, 9}, {"b", 2, 0}}, {{1, 3}}},
        {"depends on itself", {{"a", 1, 1}, {"b", 2, 1}}, {{1, 3}, {2, 1}}},
        {"cycle", {{"a", 1, 2}, {"b", 2, 1}, {"c", 3, 0}}, {{1, 2}, {2, 1}, {3, 4}}},
        {"numbers out of order", {{"a", 5, 7}, {"b", 7, 9}, {"c", 9, 0}}, {{1, 2}, {2, 3}, {3, 4}}},
    };
    for (const Case& c : cases) {
        const Loaded loaded = Read(Record(c.words));
        EXPECT_EQ(Spans(loaded.model), c.spans) << c.name;
        for (int phrase = 1; phrase <= loaded.model.PhraseCount(); ++phrase) {
            for (const engine::KwicProperty& word : loaded.model.Numbered(phrase)) {
                EXPECT_EQ(word.Phrase(), phrase) << c.name;
            }
        }
    }
}

TEST(TreeText, DamagedRecordKeepsWhatWasReadAndSaysWhere) {
    const std::string record = Chain();
    // The cut falls just inside the second string of the third word, so a and b are complete and c
    // is not.
    const Loaded cut = Read(record.substr(0, record.find("(\"c\"") + 6));
    ASSERT_TRUE(cut.error);
    EXPECT_EQ(cut.model.PhraseCount(), 2);

    for (const char* text : {"", "garbage", "(7"}) {
        const Loaded empty = Read(text);
        EXPECT_TRUE(empty.error) << text;
        EXPECT_EQ(empty.model.PhraseCount(), 0) << text;
    }
}

TEST(TreeText, TreeTextAndSnapshotCarryTheSameWordsAndReadBack) {
    const TreeText text(engine::Encoding::Utf8());
    Loaded loaded = Read(Record({{"a", 1, 2, 'D'}, {"b", 2, 0}}));
    const std::string tree = text.WriteTree(loaded.header, loaded.model);
    const std::string snapshot = text.WriteSnapshot(loaded.header, loaded.model);
    const std::string words =
        "((\"a\" \"\" \"\" \"\" \"名詞\" \"\" \"\" 0 1 0 2=D ) (\"b\" \"\" \"\" \"\" \"名詞\" \"\" \"\" 0 2 0 3 ) ))";
    EXPECT_EQ(tree, "(\"corpus\" 100 102 " + words);
    EXPECT_EQ(snapshot, "(7 \"corpus\" 100 " + words);

    // The old values show what ReadSnapshot replaces. A snapshot holds no end, so 99 must survive,
    // while the other header fields have to come from the text for the rewrite to match.
    TreeHeader header{"old", 1, 2, 99};
    StructureModel again;
    EXPECT_FALSE(text.ReadSnapshot(snapshot, header, again));
    EXPECT_EQ(Spans(again), Spans(loaded.model));
    EXPECT_EQ(header.end, 99);
    EXPECT_EQ(text.WriteSnapshot(header, again), snapshot);

    StructureModel none;
    EXPECT_EQ(text.WriteTree({}, none), "(\"\" 0 0 ())");
}

TEST(TreeText, LongSentenceReadsWhole) {
    std::vector<W> words;
    for (int i = 1; i <= 1000; ++i) words.push_back({"語", i, i == 1000 ? 0 : i + 1});
    const Loaded loaded = Read(Record(words));
    EXPECT_EQ(loaded.model.PhraseCount(), 1000);
    // The count includes the root's arrow to the final: 999 links between neighbours and one more.
    EXPECT_EQ(loaded.model.Arrows().size(), 1000U);
    EXPECT_FALSE(loaded.model.HasCrossing());
}

}  // namespace
}  // namespace vetrix
