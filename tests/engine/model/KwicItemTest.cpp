/*
 * Tests one concordance line, KwicItem, and the ordering of many of them by KwicItemLess. Most
 * items are built by composing record text with WordRecord and reading it through ReadItem;
 * Written turns an item back into text, so that two states can be compared in full. The sorting
 * tests treat the comparator as the reference and require the faster Sort to agree with it. Ties
 * may come out in any order, so they compare by the comparator and not by identity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/model/KwicItem.h"
#include "engine/model/KwicItemLess.h"

namespace engine {
namespace {

// Produces seven quoted values and then the flags, phrase, third number and head. The trailing
// space lets records be joined directly. Quotes in the arguments are not escaped, so callers pass
// plain text.
std::string WordRecord(const std::string& morph, const std::string& pos = "N", int phrase = 0) {
    return "(\"" + morph + "\" \"\" \"\" \"\" \"" + pos + "\" \"\" \"\" 0 " + std::to_string(phrase) + " 0 0 ) ";
}

KwicItem ReadItem(std::string_view record, const Encoding& encoding = Encoding::Utf8()) {
    StreamReader reader(record, encoding);
    KwicItem item;
    item.Read(reader);
    return item;
}

std::string Written(const KwicItem& item, const Encoding& encoding = Encoding::Utf8()) {
    std::string out;
    StreamWriter writer(out, encoding);
    item.Write(writer);
    return out;
}

// The shared sample has BOS and "a" on the left, "bb" in the centre, and "c" and EOS on the right,
// at position 120. Several expected numbers below are derived from it.
const std::string kRecord = "(7 \"corpus\" 120 (" + WordRecord("BOS", "BOS", 0) + WordRecord("a", "N", 1) + ") (" +
                            WordRecord("bb", "V", 1) + ") (" + WordRecord("c", "P", 2) + WordRecord("EOS", "EOS", 0) +
                            ") \"bib (1)\" )";

TEST(KwicItem, RecordRoundTripsInEachEncoding) {
    const KwicItem item = ReadItem(kRecord);
    EXPECT_EQ(item.recordNumber, 7);
    EXPECT_EQ(item.GetTargetName(), "corpus");
    EXPECT_EQ(item.position, 120);
    EXPECT_EQ(item.bib, "bib (1)");
    // The BOS and EOS words belong to the item but add nothing to its text.
    EXPECT_EQ(item.ToString(), "( corpus  (a) (bb) (c))\n");
    for (const char* name : {"Shift_JIS", "EUC_JP", "UTF-8"}) {
        const Encoding encoding(name);
        const KwicItem back = ReadItem(Written(item, encoding), encoding);
        // Both sides are written in UTF-8 here, so this compares the decoded values and not the
        // bytes of the encoding under test.
        EXPECT_EQ(Written(back), Written(item)) << name;
        EXPECT_EQ(back.target, item.target);
    }
    // The last field may be left out, and an unquoted atom is accepted in its place.
    EXPECT_EQ(ReadItem("(1 \"\" 0 () () ())").bib, "");
    EXPECT_EQ(ReadItem("(1 \"\" 0 () () () 12 )").bib, "12");
}

TEST(KwicItem, BoundaryBitsFollowThePhraseNumbers) {
    const KwicItem item = ReadItem("(0 \"t\" 0 (" + WordRecord("w", "N", 1) + WordRecord("x", "N", 1) + ") (" +
                                   WordRecord("y", "N", 2) + ") (" + WordRecord("z", "N", 0) + "))");
    std::vector<int> bits;
    for (const KwicPortion* portion : {&item.left, &item.centre, &item.right}) {
        for (const KwicProperty& word : portion->Words()) bits.push_back(word.BoundaryBits());
    }
    // In the phrases 1, 1, 2, 0 the first word opens its phrase (4+1), the second closes it (4+2),
    // the third is a phrase by itself (4+2+1), and phrase 0 gives no bits. Neighbours are looked
    // at across the borders of the portions.
    EXPECT_EQ(bits, (std::vector<int>{5, 6, 7, 0}));
}

TEST(KwicItem, PivotShiftsMoveTheCentreAndItsOffset) {
    const Encoding shiftJis("Shift_JIS");
    KwicItem item = ReadItem(kRecord);
    item.left.Words()[1].SetValue(Morph, QString::fromUtf8("日本"));
    const std::string before = Written(item);
    // A positive shift moves the centre towards the left. The new centre takes 4 bytes in
    // Shift_JIS, so the offset becomes -4 and the position is written as 120 - 4 = 116; the old
    // centre goes to the front of the right context.
    item.ShiftPivot(1, shiftJis);
    EXPECT_EQ(item.pivotOffset, -4);
    EXPECT_EQ(item.centre.ToString(), QString::fromUtf8("日本"));
    EXPECT_EQ(item.right.ToString(), "bbc");
    EXPECT_EQ(ReadItem(Written(item)).position, 116);
    item.ShiftPivot(-1, shiftJis);
    EXPECT_EQ(item.pivotOffset, 0);
    EXPECT_EQ(Written(item), before);

    KwicItem bare = ReadItem("(0 \"t\" 10 () (" + WordRecord("x") + ") ())");
    // With no word on the left, the centre becomes one empty word and the old centre moves right.
    // The offset stays 0 because no bytes were passed.
    bare.ShiftPivot(1, shiftJis);
    EXPECT_EQ(bare.pivotOffset, 0);
    EXPECT_EQ(bare.centre.Size(), 1);
    EXPECT_EQ(bare.GetCenterMorph(), "");
    EXPECT_EQ(bare.right.ToString(), "x");
    EXPECT_EQ(KwicItem().GetCenterMorph(), "");
}

TEST(KwicItem, HighlightsOnlyWordsThatExist) {
    KwicItem item = ReadItem(kRecord);
    const std::string before = Written(item);
    // Words are addressed relative to the centre at 0. The left side has two words and the centre
    // and right have three, so -3 and 3 both lie just outside and must change nothing.
    item.SetWordHighlight(-3, true);
    item.SetWordHighlight(3, true);
    EXPECT_EQ(Written(item), before);
    item.SetWordHighlight(-1, true);
    item.SetWordHighlight(0, true);
    EXPECT_EQ(item.left.Words()[1].Flags(), 0x20);
    EXPECT_EQ(item.centre.Words()[0].Flags(), 0x20);
    item.SetWordHighlight(0, false);
    EXPECT_EQ(item.centre.Words()[0].Flags(), 0);
}

TEST(KwicItem, LengthsAndCommonWords) {
    const Encoding utf8 = Encoding::Utf8();
    const KwicItem item = ReadItem(kRecord);
    // Asking for more words than there are is allowed: BOS counts 0 bytes and "a" counts 1. The
    // start offset below is therefore 120 - 1 = 119.
    EXPECT_EQ(item.GetLeftByteLength(5, utf8), 1);
    EXPECT_EQ(item.GetCenterRightByteLength(2, utf8), 3);
    EXPECT_EQ(item.GetLeftStartOffset(utf8), 119);
    EXPECT_EQ(item.left.ToText(-1, true, true), "a/N ");

    KwicItem other = item;
    int left = 0;
    int centreRight = 0;
    item.CountCommonWords(other, left, centreRight);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(centreRight, 3);
    other.right.Words()[0].SetValue(Morph, "d");
    item.CountCommonWords(other, left, centreRight);
    // Counting stops at the first difference, so the equal EOS after the changed word is not
    // counted.
    EXPECT_EQ(centreRight, 1);
}

TEST(KwicItem, ReadErrorsThrowAndKeepWhatWasRead) {
    for (const std::string_view bad :
         {"", "(1 \"t\" 0 (", "(1 \"t\" x () () ())", "(1 \"t\" 0 ((\"a\" )) () ())", "(1 \"t\" 0 () () () \"bib\""}) {
        EXPECT_THROW(ReadItem(bad), ListFormatException) << bad;
    }
    // The second word breaks off after its first value. The word before it must already be in the
    // left portion when the exception arrives.
    const std::string partial = "(1 \"t\" 0 (" + WordRecord("a") + "(\"b\" x";
    StreamReader reader(partial, Encoding::Utf8());
    KwicItem item;
    EXPECT_THROW(item.Read(reader), ListFormatException);
    EXPECT_EQ(item.left.ToString(), "a");
}

TEST(KwicItemLess, SortsByTheChosenColumnAndKeys) {
    const auto item = [](const std::string& right, const std::string& pos, int index) {
        KwicItem made = ReadItem("(0 \"t\" 0 () () (" + right + "))");
        made.right.Words()[0].SetValue(Pos, QString::fromStdString(pos));
        made.index = index;
        return made;
    };
    std::vector<KwicItem> items;
    items.push_back(item(WordRecord("b") + WordRecord("a"), "N", 0));
    items.push_back(item(WordRecord("a") + WordRecord("c"), "V", 1));
    items.push_back(item(WordRecord("a") + WordRecord("c"), "N", 2));
    items.push_back(item(WordRecord("a"), "V", 3));
    std::sort(items.begin(), items.end(), KwicItemLess({KwicSortOrder::Right, Morph, Pos}));
    std::vector<int> order;
    for (const KwicItem& sorted : items) order.push_back(sorted.index);
    // Each word is compared on both keys before the next word is looked at. Item 2 comes first
    // because its "a" is N; items 3 and 1 tie on "a" and V, and the shorter context goes first;
    // "b" comes last.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 0}));

    // Values that share their first code units, and an empty context, for the sort that takes prefixes out.
    items.push_back(item(WordRecord("aaaaab"), "N", 4));
    items.push_back(item(WordRecord("aaaaa") + WordRecord("z"), "N", 5));
    items.push_back(item(WordRecord("aaaaa") + WordRecord("y"), "N", 6));
    items.push_back(ReadItem("(0 \"t\" 0 () () ())"));

    for (const int column : {KwicSortOrder::Left, KwicSortOrder::Centre, KwicSortOrder::Right, KwicSortOrder::Index}) {
        const KwicItemLess less({column, Morph, Pos});
        std::vector<const KwicItem*> sorted;
        for (const KwicItem& each : items) sorted.push_back(&each);
        std::vector<const KwicItem*> expected = sorted;
        std::sort(expected.begin(), expected.end(), less);
        less.Sort(sorted);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // Equal items may be placed differently by the two sorts, so the test asks that
            // neither precede the other instead of comparing pointers.
            EXPECT_FALSE(less(sorted[i], expected[i]) || less(expected[i], sorted[i])) << column << " " << i;
        }
    }

    // The items were sorted above, so items[0] has index 2 and items[3] index 0. Keys outside the
    // attributes are ignored, which leaves the two contexts equal although they begin with "a" and
    // "b".
    const KwicItemLess outOfRange({KwicSortOrder::Right, 99, -1});
    EXPECT_FALSE(outOfRange(items[0], items[3]));
    EXPECT_TRUE(KwicItemLess({KwicSortOrder::Index})(items[3], items[0]));
    // An unknown column orders nothing: the pair that the index column just put in order now
    // compares as equal.
    EXPECT_FALSE(KwicItemLess({42})(items[3], items[0]));
}

// Many items from a small vocabulary, so that contexts tie for several words and differ deep inside or by length;
// some words are edited after reading, so that equal values are held apart and unequal words tie on the keys.
TEST(KwicItemLess, SortAgreesWithTheComparatorOnDeepTies) {
    std::mt19937 random(11);
    const auto portion = [&] {
        std::string words;
        for (unsigned n = random() % 6; n > 0; --n) {
            // One or two copies of one of three letters give just six different values, so long
            // ties are frequent.
            words += WordRecord(std::string(1 + random() % 2, static_cast<char>('a' + random() % 3)),
                                random() % 2 ? "N" : "V");
        }
        return words;
    };
    std::vector<KwicItem> items;
    for (int i = 0; i < 600; ++i) {
        KwicItem item = ReadItem("(0 \"t\" 0 (" + portion() + ") (" + portion() + ") (" + portion() + "))");
        for (KwicPortion* part : {&item.left, &item.centre, &item.right}) {
            for (KwicProperty& word : part->Words()) {
                if (random() % 5 == 0) word.SetValue(Base, QStringLiteral("edited"));
            }
        }
        item.index = i;
        items.push_back(std::move(item));
    }
    for (const int column : {KwicSortOrder::Left, KwicSortOrder::Centre, KwicSortOrder::Right}) {
        // The key pairs cover two keys, a missing second key, and the edited attribute first,
        // where many words are equal.
        for (const auto& [first, second] : {std::pair<int, int>{Morph, Pos}, {Pos, -1}, {Base, Morph}}) {
            const KwicItemLess less({column, first, second});
            std::vector<const KwicItem*> sorted;
            for (const KwicItem& each : items) sorted.push_back(&each);
            less.Sort(sorted);
            for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
                // Checking neighbours is enough, because the comparator's order is transitive.
                ASSERT_FALSE(less(sorted[i + 1], sorted[i])) << column << " " << first << " " << i;
            }
        }
    }
}

TEST(KwicTarget, OneTargetPerName) {
    // The second name is assembled at run time, so the shared target has to be found by its text
    // and not by the string's storage.
    EXPECT_EQ(KwicTarget::Get("same"), KwicTarget::Get(QString("sa") + "me"));
    EXPECT_NE(KwicTarget::Get("same"), KwicTarget::Get("other"));
    EXPECT_EQ(KwicTarget::Get("same")->ToString(), "\"same\"");
}

}  // namespace
}  // namespace engine
