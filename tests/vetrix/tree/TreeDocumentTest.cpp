/*
 * Exercises the edits of a dependency tree: splitting and joining phrases, moving heads, choosing
 * labels and stepping through the history. A tree is loaded from a record, edited, then read back
 * as source and target pairs, through the words of its phrases, or as the written sentence. Phrase
 * numbers start at 1 while arrows, words and labels are addressed from 0, so a single call can mix
 * both. A head of 0 in a record marks a root, whose arrow runs to the number after the last
 * phrase.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TreeRecords.h"
#include "platform/Positions.h"
#include "vetrix/tree/TreeDocument.h"

namespace vetrix {
namespace {

using testing::Chain;
using testing::Record;
using Spans = std::vector<std::pair<int, int>>;

// Keeps the order of the model's arrows, so comparing two lists also fixes where an edit puts a
// new arrow.
Spans Of(const TreeDocument& document) {
    Spans spans;
    for (const Dependency& arrow : document.Model().Arrows()) spans.emplace_back(arrow.source, arrow.target);
    return spans;
}

// GoogleTest builds a new fixture for each test, so edits and history from one test don't reach
// the next.
class TreeDocumentTest : public ::testing::Test {
protected:
    TreeDocumentTest() { document.Load(Chain()); }
    TreeDocument document{engine::Encoding::Utf8()};
};

TEST_F(TreeDocumentTest, SplitMovesTheArrowToTheSecondHalf) {
    TreeDocument two(engine::Encoding::Utf8());
    two.Load(Record({{"a", 1, 2}, {"b", 2, 3, 'D'}, {"c", 2, 3, 'D'}, {"d", 3, 4}, {"e", 4, 0}}));
    EXPECT_FALSE(two.SplitPhrase(2, 1));  // nothing after the last word
    EXPECT_FALSE(two.SplitPhrase(2, std::numeric_limits<int>::max()));
    ASSERT_TRUE(two.SplitPhrase(2, 0));
    // Phrase 2 held b and c with the arrow 2→3. Cut after b, c becomes phrase 3 and takes that
    // arrow, now 3→4; later numbers rise by one, and b gets a new arrow 2→3, added at the end.
    EXPECT_EQ(Of(two), (Spans{{1, 2}, {3, 4}, {4, 5}, {5, 6}, {2, 3}}));
    EXPECT_EQ(two.Model().Phrases()[2].front().Phrase(), 3);
    EXPECT_EQ(two.Model().Phrases()[2].front().Head(), 4);
    EXPECT_EQ(two.Model().Phrases()[1].front().Head(), 3);
}

TEST_F(TreeDocumentTest, JoinTakesTheNextPhrasesArrowAndNeverLoops) {
    ASSERT_TRUE(document.ConcatenatePhrases(2));
    EXPECT_EQ(Of(document), (Spans{{1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(document.Model().Phrases()[1].size(), 2U);

    // 2 depends on 1: joined, 1 keeps its head rather than depending on itself.
    TreeDocument back(engine::Encoding::Utf8());
    back.Load(Record({{"a", 1, 3}, {"b", 2, 1}, {"c", 3, 0}}));
    ASSERT_TRUE(back.ConcatenatePhrases(1));
    EXPECT_EQ(Of(back), (Spans{{1, 2}, {2, 3}}));

    TreeDocument cycle(engine::Encoding::Utf8());
    // Phrases 1 and 2 depend on each other, so after the join either arrow would point back at its
    // own phrase.
    cycle.Load(Record({{"a", 1, 2}, {"b", 2, 1}, {"c", 3, 0}}));
    ASSERT_TRUE(cycle.ConcatenatePhrases(1));
    for (const Dependency& arrow : cycle.Model().Arrows()) EXPECT_NE(arrow.source, arrow.target);

    // The last phrase has no phrase after it to join.
    EXPECT_FALSE(document.ConcatenatePhrases(document.Model().PhraseCount()));
}

TEST_F(TreeDocumentTest, NewHeadRefusesItsOwnSourceAndNumbersOutside) {
    EXPECT_FALSE(document.SetHead(0, 1));
    // Four phrases make 5 the highest target, the final one that roots point to; 6 lies outside.
    EXPECT_FALSE(document.SetHead(0, 6));
    // Loading stored the one snapshot; the refused edits added none.
    EXPECT_EQ(document.History().Count(), 1);
    ASSERT_TRUE(document.SetHead(0, 4));
    EXPECT_EQ(document.Model().Phrases()[0].front().Head(), 4);
    EXPECT_EQ(document.History().Count(), 2);
}

TEST(TreeCrossing, OnlySpansThatStartInsideAndEndOutsideCross) {
    const auto load = [](std::vector<int> heads) {
        std::vector<testing::W> words;
        static const char* morphs[] = {"a", "b", "c", "d", "e"};
        for (std::size_t i = 0; i < heads.size(); ++i) {
            words.push_back({morphs[i], platform::ToInt(i) + 1, heads[i]});
        }
        TreeDocument document(engine::Encoding::Utf8());
        document.Load(Record(words));
        return document.Model().HasCrossing();
    };
    EXPECT_TRUE(load({3, 4, 4, 0}));   // 1→3 and 2→4
    EXPECT_FALSE(load({3, 3, 4, 0}));  // 1→3 and 3→4 share an end
    EXPECT_FALSE(load({4, 3, 4, 0}));  // 1→4 holds 2→3
    // The roots 2 and 4 both point to 5. The arrow 2→5 starts inside 1→3 and ends beyond it.
    EXPECT_TRUE(load({3, 0, 4, 0}));   // the second root's arrow, to the final phrase, crosses 1→3
}

TEST_F(TreeDocumentTest, LabelsOfTheListAreOfferedAndChosenByIndex) {
    document.Labels().SetDependencyTypes("A\n*B\n\nC\n-\n");
    // Empty lines are dropped, which leaves A, *B, C and - at indices 0 to 3.
    EXPECT_EQ(document.Labels().GetDependencyTypes(), "A\n*B\nC\n-\n");
    const std::vector<LabelList::Offer> offers = document.Labels().Offers();
    ASSERT_EQ(offers.size(), 3U);
    // The starred entry is not offered but keeps its place in the list, so C is the second offer
    // with index 2. ChooseLabel takes this index, not the position among the offers.
    EXPECT_EQ(offers[1].index, 2);
    EXPECT_EQ(offers[1].text, "C");

    ASSERT_TRUE(document.ChooseLabel(1, 2));
    EXPECT_EQ(document.Model().Arrows()[1].label, 'C');
    EXPECT_EQ(document.Model().Phrases()[1].front().Relation(), 'C');
    ASSERT_TRUE(document.ChooseLabel(1, 3));
    EXPECT_EQ(document.Model().Arrows()[1].label, '-');
    // The label - stays on the arrow, while the word's relation becomes a blank.
    EXPECT_EQ(document.Model().Phrases()[1].front().Relation(), ' ');
    EXPECT_FALSE(document.ChooseLabel(1, 4));

    // Beyond the sixty-five that a fixed range of commands once allowed.
    QString many;
    for (int i = 0; i < 80; ++i) many += QChar(u'A' + i % 26) + QStringLiteral("\n");
    document.Labels().SetDependencyTypes(many);
    ASSERT_TRUE(document.ChooseLabel(0, 79));
    // Index 79 is 3 × 26 + 1, hence the second letter.
    EXPECT_EQ(document.Model().Arrows()[0].label, 'B');
}

TEST_F(TreeDocumentTest, UndoRedoWalkTheSnapshotsAndANewEditDropsTheRedoTail) {
    int told = 0;
    document.SetHistoryListener([&] { ++told; });
    const std::string loaded = document.WriteSentence();
    document.SplitPhrase(1, -1);  // refused: no change, no snapshot
    document.ConcatenatePhrases(1);
    document.SetHead(0, 3);
    const std::string edited = document.WriteSentence();
    // Set after loading, the listener hears just the join and the new head.
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(document.Undo());
    EXPECT_TRUE(document.Undo());
    EXPECT_FALSE(document.Undo());
    EXPECT_EQ(document.WriteSentence(), loaded);
    EXPECT_TRUE(document.Redo());
    EXPECT_TRUE(document.Redo());
    EXPECT_FALSE(document.Redo());
    EXPECT_EQ(document.WriteSentence(), edited);

    document.Undo();
    document.SetHead(0, 4);
    // The edit follows an undo, so the snapshot that redo would have returned to is gone.
    EXPECT_FALSE(document.History().CanRedo());
    document.ClearHistory();
    EXPECT_EQ(document.History().Index(), -1);
    EXPECT_FALSE(document.Undo());
}

// After a save the history keeps the tree that is shown, so an undo cannot bring back a tree older than the one
// stored.
TEST_F(TreeDocumentTest, ResetKeepsTheTreeShown) {
    document.ConcatenatePhrases(1);
    document.ConcatenatePhrases(1);
    const std::string saved = document.WriteSentence();
    document.ResetHistory();
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.History().CanUndo());
    document.SetHead(0, 1);
    document.Undo();
    EXPECT_EQ(document.WriteSentence(), saved);

    TreeDocument empty(engine::Encoding::Utf8());
    empty.ResetHistory();
    // With no tree loaded there is nothing to keep, and the index stays at -1, as after
    // ClearHistory.
    EXPECT_EQ(empty.History().Index(), -1);
}

TEST(TreeHistories, TwoTreesNeverUndoIntoEachOther) {
    TreeDocument one(engine::Encoding::Utf8());
    TreeDocument two(engine::Encoding::Utf8());
    one.Load(Chain());
    two.Load(Record({{"x", 1, 2}, {"y", 2, 0}}));
    one.ConcatenatePhrases(1);
    EXPECT_FALSE(two.Undo());
    EXPECT_EQ(two.Model().PhraseCount(), 2);
    EXPECT_TRUE(one.Undo());
    EXPECT_EQ(one.Model().PhraseCount(), 4);
}

}  // namespace
}  // namespace vetrix
