/*
 * Tests a single word, KwicProperty, and the condition matched against words, KwicPropertyEx.
 * Words are read from records or built in memory, written back in several encodings, and checked
 * for sharing their values where the same record was read before. Much of this guards the
 * shortcuts behind reading and writing: the one-pass scan, reading in runs, and remembered bytes
 * must give what the plain path gives. The condition tests then show how plain values, expressions
 * and unreadable items decide a match.
 */
#include <gtest/gtest.h>

#include "engine/model/KwicPropertyEx.h"
#include "engine/model/WordCache.h"

namespace engine {
namespace {

// The values are assigned by attribute index from 0 on; attributes past the end of the list stay
// empty.
KwicProperty Word(std::initializer_list<QString> values) {
    KwicProperty word;
    int i = 0;
    for (const QString& value : values) word.SetValue(i++, value);
    return word;
}

std::string Written(const KwicProperty& word, const Encoding& encoding = Encoding::Utf8()) {
    std::string out;
    StreamWriter writer(out, encoding);
    word.Write(writer);
    return out;
}

KwicProperty ReadWord(std::string_view record, const Encoding& encoding = Encoding::Utf8()) {
    StreamReader reader(record, encoding);
    // Read expects the opening parenthesis to have been consumed already, so the helper takes it
    // first.
    reader.ReadOpenParen();
    KwicProperty word;
    word.Read(reader);
    return word;
}

TEST(KwicProperty, RecordRoundTripsInEachEncoding) {
    // One value contains a quote, parentheses and an ampersand, which would break the record if
    // they were written as they are.
    KwicProperty word = Word({QString::fromUtf8("書い"), QString::fromUtf8("カイ"), "", QString::fromUtf8("書く"),
                              QString::fromUtf8("動詞-自立"), "a\"(b)&c", ""});
    word.SetFlags(32);
    word.SetPhrase(1);
    word.SetThird(-2);
    word.SetHead(2);
    word.SetRelation('D');
    for (const char* name : {"Shift_JIS", "EUC_JP", "UTF-8"}) {
        const Encoding encoding(name);
        const std::string record = Written(word, encoding);
        const KwicProperty back = ReadWord(record, encoding);
        EXPECT_EQ(back, word) << name;
        EXPECT_EQ(back.Flags(), 32);
        EXPECT_EQ(back.Phrase(), 1);
        EXPECT_EQ(back.Third(), -2);
        EXPECT_EQ(back.Head(), 2);
        EXPECT_EQ(back.Relation(), 'D');
    }
    EXPECT_EQ(Written(Word({"a", "", "", "", "P"})), R"(("a" "" "" "" "P" "" "" 0 0 0 0 ))");
}

TEST(KwicProperty, HeadAtomsAndTheShortForm) {
    struct Case {
        std::string_view record;
        int head;
        char relation;
        int phrase;
    };
    // A head of -1 reads as 0, and a head that is no number reads as 0 while its relation is kept.
    // After the seven values a record may carry just its flags; phrase and head are then 0. The
    // closing parenthesis may follow the head directly.
    const Case cases[] = {
        {R"(("a" "" "" "" "" "" "" 0 1 0 0 ))", 0, ' ', 1},  {R"(("a" "" "" "" "" "" "" 0 1 0 -1 ))", 0, ' ', 1},
        {R"(("a" "" "" "" "" "" "" 0 1 0 3= ))", 3, ' ', 1}, {R"(("a" "" "" "" "" "" "" 0 2 0 2=D))", 2, 'D', 2},
        {R"(("a" "" "" "" "" "" "" 16 ))", 0, ' ', 0},       {R"(("a" "" "" "" "" "" "" +4 7 0 x=Y ))", 0, 'Y', 7},
    };
    for (const Case& c : cases) {
        const KwicProperty word = ReadWord(c.record);
        EXPECT_EQ(word.Head(), c.head) << c.record;
        EXPECT_EQ(word.Relation(), c.relation) << c.record;
        EXPECT_EQ(word.Phrase(), c.phrase) << c.record;
    }
}

// Records of the usual shape are scanned in one pass, others token by token; either way a record reads the same
// and leaves the reader at the same place, in the same quote state.
TEST(KwicProperty, RecordsOfEveryShapeReadAlike) {
    struct Case {
        std::string_view record;
        QString morph;
        int flags;
        int phrase;
        int head;
        char relation;
        bool quote;
    };
    // A phrase is kept in 16 bits: 999999999 leaves 51711 modulo 65536, which reads as -13825.
    // Unquoted text directly before a quoted value joins it, giving "xa". The records with flags
    // alone leave the quote state set, those with all four numbers leave it clear.
    const Case cases[] = {
        {R"(("a" "" "" "" "" "" "" 0 1 0 2=D ) next)", "a", 0, 1, 2, 'D', false},
        {"(\"a\" \"\" \"\" \"\" \"\" \"\" \"\" 4\t1\n0 2=D\f) next", "a", 4, 1, 2, 'D', false},
        {R"(("a" "" "" "" "" "" "" -16 ) next)", "a", -16, 0, 0, ' ', true},
        {R"(( "a"  "" "" "" "" "" "" 0 -3 0 2 ) next)", "a", 0, -3, 2, ' ', false},
        {R"((x"a" "" "" "" "" "" "" +5 1 0 1 ) next)", "xa", 5, 1, 1, ' ', false},
        {R"(("a" "" "" "" "" "" "" 0 999999999 0 2 ) next)", "a", 0, -13825, 2, ' ', false},
        {R"(("(" "" "" "" "" "" "" 0000000000007 ) next)", "(", 7, 0, 0, ' ', true},
    };
    for (const Case& c : cases) {
        StreamReader reader(c.record, Encoding::Utf8());
        reader.ReadOpenParen();
        const KwicProperty word = KwicProperty::ReadRecord(reader);
        EXPECT_EQ(word.GetValue(Morph), c.morph) << c.record;
        EXPECT_EQ(word.Flags(), c.flags) << c.record;
        EXPECT_EQ(word.Phrase(), c.phrase) << c.record;
        EXPECT_EQ(word.Head(), c.head) << c.record;
        EXPECT_EQ(word.Relation(), c.relation) << c.record;
        EXPECT_EQ(reader.Quote(), c.quote) << c.record;
        EXPECT_EQ(reader.Rest(), " next") << c.record;
    }
    // These are a record without its end, a quote inside the head, flags too large for the number
    // read, a last value that never closes, and two numbers where one or four are required. Too
    // large a phrase wraps, but too large flags throw.
    for (const std::string_view broken : {R"(("a" "" "" "" "" "" "" 0 1 0 2)", R"(("a" "" "" "" "" "" "" 0 1 0 2"x ))",
                                          R"(("a" "" "" "" "" "" "" 9999999999 ))", R"(("a" "" "" "" "" "" " 0 ))",
                                          R"(("a" "" "" "" "" "" "" 0 1 ))"}) {
        StreamReader reader(broken, Encoding::Utf8());
        reader.ReadOpenParen();
        EXPECT_THROW(KwicProperty::ReadRecord(reader), ListFormatException) << broken;
    }
}

// Records are read in runs whose lookups overlap: a portion longer than a run, a new word met twice in one run,
// a record of another shape inside a run and a broken one must all come out as reading each record alone gives.
TEST(KwicProperty, ARunOfRecordsReadsAsEachRecordAlone) {
    std::string records;
    for (int i = 0; i < 71; ++i) {
        // Nine different words repeat through the 71 records, so a run meets words it has just
        // seen.
        const std::string morph = "\"w" + std::to_string(i % 9) + "\"";
        // This record and the flags-only ones below depart from the usual shape in the middle of a
        // run.
        if (i == 17) {
            records += "(x" + morph + R"( "" "" "" "" "" "" +5 1 0 1 ) )";
        } else if (i % 5 == 0) {
            records += "(" + morph + R"( "" "" "" "" "" "" 4 )	)";
        } else {
            records += "( " + morph + R"( "r" "" "" "" "" "" 0 )" + std::to_string(i) + " 0 " + std::to_string(i % 4) +
                       "=D )\n";
        }
    }
    const auto readAlone = [](StreamReader& reader, std::vector<KwicProperty>& words) {
        while (reader.PeekIs('(')) {
            reader.ReadOpenParen();
            words.push_back(KwicProperty::ReadRecord(reader));
        }
    };
    for (const bool broken : {false, true}) {
        // The broken ending follows 71 good records. Both ways of reading must throw there and
        // still hand back those 71.
        const std::string input = records + (broken ? R"(("a" "" 0 ) ("b" ))" : ") rest");
        // Starting from an empty cache makes the reading in runs meet the words as new. The
        // reading one by one comes second and must end up with the same shared values.
        WordCache::ForThisThread().Clear();
        StreamReader inRuns(input, Encoding::Utf8());
        StreamReader alone(input, Encoding::Utf8());
        std::vector<KwicProperty> fromRuns;
        std::vector<KwicProperty> fromAlone;
        bool runsThrew = false;
        bool aloneThrew = false;
        try {
            KwicProperty::ReadRecords(inRuns, fromRuns);
        } catch (const ListFormatException&) {
            runsThrew = true;
        }
        try {
            readAlone(alone, fromAlone);
        } catch (const ListFormatException&) {
            aloneThrew = true;
        }
        EXPECT_EQ(runsThrew, broken);
        EXPECT_EQ(aloneThrew, runsThrew);
        ASSERT_EQ(fromRuns.size(), 71u);
        ASSERT_EQ(fromAlone.size(), fromRuns.size());
        for (std::size_t i = 0; i < fromRuns.size(); ++i) {
            const KwicProperty& a = fromRuns[i];
            const KwicProperty& b = fromAlone[i];
            EXPECT_TRUE(a.SharesValuesWith(b)) << i;
            EXPECT_EQ(a.GetValue(Morph), (i == 17 ? "x" : "") + QStringLiteral("w%1").arg(i % 9)) << i;
            EXPECT_EQ(a.Flags(), b.Flags()) << i;
            EXPECT_EQ(a.Phrase(), b.Phrase()) << i;
            EXPECT_EQ(a.Head(), b.Head()) << i;
            EXPECT_EQ(a.Relation(), b.Relation()) << i;
        }
        // Both are the word "w2" with the same reading, as 2 and 11 leave the same remainder by 9.
        // They differ in phrase and head, which are not part of the shared values.
        EXPECT_TRUE(fromRuns[2].SharesValuesWith(fromRuns[11]));
        // After an exception the readers' positions are not compared; the two ways have to agree
        // on them only when the portion was read to its end.
        if (!runsThrew) {
            EXPECT_EQ(inRuns.Rest(), ") rest");
            EXPECT_EQ(inRuns.Quote(), alone.Quote());
        }
    }
}

// Words made in memory are converted once and their bytes remembered by their shared values: a changed copy, a
// word whose values were freed and another encoding must each be written afresh.
TEST(KwicProperty, WordsMadeInMemoryAreWrittenFromTheirCurrentValues) {
    const Encoding shiftJis("Shift_JIS");
    KwicProperty word = Word({QString::fromUtf8("日"), "", "", "", "N"});
    const KwicProperty copy = word;
    EXPECT_EQ(Written(word), "(\"\xe6\x97\xa5\" \"\" \"\" \"\" \"N\" \"\" \"\" 0 0 0 0 )");
    // The copy shares its values with the word just written in UTF-8, so bytes remembered without
    // their encoding would be wrong here.
    EXPECT_EQ(Written(copy, shiftJis), "(\"\x93\xfa\" \"\" \"\" \"\" \"N\" \"\" \"\" 0 0 0 0 )");
    word.SetValue(Pos, "V");
    EXPECT_EQ(Written(word, shiftJis), "(\"\x93\xfa\" \"\" \"\" \"\" \"V\" \"\" \"\" 0 0 0 0 )");
    EXPECT_EQ(Written(copy, shiftJis), "(\"\x93\xfa\" \"\" \"\" \"\" \"N\" \"\" \"\" 0 0 0 0 )");
    // Each word dies at the end of its statement, so the next may get the same address for its
    // values. Bytes remembered for the old values must not be used for the new ones.
    for (int i = 0; i < 3000; ++i) {
        const QString text = QString::number(i);
        EXPECT_EQ(Written(Word({text})), "(\"" + text.toStdString() + "\" \"\" \"\" \"\" \"\" \"\" \"\" 0 0 0 0 )");
    }
}

TEST(KwicProperty, EqualRecordsShareTheirValues) {
    const std::string record = R"(("x" "y" "" "" "" "" "" 0 1 0 0 ))";
    const KwicProperty a = ReadWord(record);
    const KwicProperty b = ReadWord(record);
    EXPECT_TRUE(a.SharesValuesWith(b));
    KwicProperty c = b;
    // Changing a copy gives it values of its own, so the word it was copied from keeps "x".
    c.SetValue(Morph, "z");
    EXPECT_EQ(b.GetValue(Morph), "x");
    EXPECT_FALSE(c.SharesValuesWith(b));
    // The same bytes in another encoding are decoded afresh.
    const Encoding shiftJis("Shift_JIS");
    EXPECT_EQ(ReadWord("(\"\x93\xfa\" \"\" \"\" \"\" \"\" \"\" \"\" 0 )", shiftJis).GetValue(Morph),
              QString::fromUtf8("日"));
    // Read as UTF-8, each of the two bytes is invalid and becomes one replacement character. The
    // Shift_JIS reading comes first, so a cache that looked at the bytes alone would return its
    // result here.
    EXPECT_EQ(ReadWord("(\"\x93\xfa\" \"\" \"\" \"\" \"\" \"\" \"\" 0 )").GetValue(Morph),
              QString(QChar(0xfffd)) + QChar(0xfffd));
}

TEST(KwicProperty, TextFormsAndSelections) {
    KwicProperty word = Word({"m", "r", "", "b", "p", "c", "f"});
    KwicProperty back;
    back.FromText(word.ToText());
    EXPECT_EQ(back, word);
    KwicProperty partial = word;
    // Text with fewer lines than attributes sets the first ones and leaves the others as they
    // were.
    partial.FromText("x\ny\n");
    EXPECT_EQ(partial.GetValue(Reading), "y");
    EXPECT_EQ(partial.GetValue(Base), "b");

    KwicProperty::Selection morphAndPos{};
    morphAndPos[Morph] = morphAndPos[Pos] = true;
    EXPECT_EQ(word.JoinSelected(morphAndPos), "m/p");
    KwicProperty::Selection posOnly{};
    posOnly[Pos] = true;
    EXPECT_EQ(word.JoinSelected(posOnly), "p");
    // The selection names the values to keep; the others become an asterisk.
    word.SetWildcards(morphAndPos);
    EXPECT_EQ(word.ToText(), "m\n*\n*\n*\np\n*\n*\n");

    EXPECT_TRUE(Word({"m"}).IsMorphOnly());
    EXPECT_FALSE(Word({"m", "r"}).IsMorphOnly());
    EXPECT_TRUE(IsSentenceBoundary(Word({"", "", "", "", "BOS/EOS"})));
    // The value has to match exactly, so a trailing space is enough to make it an ordinary word.
    EXPECT_FALSE(IsSentenceBoundary(Word({"", "", "", "", "BOS "})));
    EXPECT_EQ(Word({QString::fromUtf8("日本")}).GetMorphByteLength(Encoding("Shift_JIS")), 4);
    // A sentence boundary takes no bytes in the text, although its value has three characters.
    EXPECT_EQ(Word({"EOS", "", "", "", "EOS"}).GetMorphByteLength(Encoding::Utf8()), 0);
    EXPECT_TRUE(Word({"a", "b"}) < Word({"a", "c"}));
    EXPECT_FALSE(Word({"a", "c"}) < Word({"a", "c"}));
}

KwicPropertyEx Condition(std::string_view items) {
    StreamReader reader(items, Encoding::Utf8());
    KwicPropertyEx condition;
    condition.Read(reader);
    return condition;
}

TEST(KwicPropertyEx, MatchesPlainValuesAndWholeExpressions) {
    const KwicProperty noun = Word({"cat", "", "", "", "N-common"});
    const KwicProperty star = Word({"*", "", "", "", "N"});
    struct Case {
        std::string_view items;
        bool noun;
        bool star;
    };
    // Without UseRegExp an asterisk stands for itself. With it, "*" accepts any value and "N*"
    // accepts "N-common", so the star here means any text after the N; otherwise the whole value
    // must match, and "ca" fails on "cat". IgnoreCase does not make "CAT" match "cat". Several
    // items must all hold, an unknown attribute is passed over, and an invalid expression matches
    // nothing.
    const Case cases[] = {
        {"", true, true},
        {R"((0 0 morph "cat"))", true, false},
        {R"((0 0 morph "*"))", false, true},
        {R"((0 0 morph "*" (UseRegExp 1)))", true, true},
        {R"((0 0 morph ".*" (UseRegExp 1)))", true, true},
        {R"((0 0 pos "N*" (UseRegExp 1)))", true, true},
        {R"((0 0 pos "N" (UseRegExp 1)))", false, true},
        {R"((0 0 morph "CAT" (UseRegExp 1) (IgnoreCase 1)))", false, false},
        {R"((0 0 morph "ca" (UseRegExp 1)))", false, false},
        {R"((0 0 morph "(" (UseRegExp 1)))", false, false},
        {R"((0 0 morph "cat") (0 1 pos "N"))", false, false},
        {R"((0 0 colour "red" (UseRegExp 1)) (0 1 morph "cat"))", true, false},
    };
    for (const Case& c : cases) {
        const KwicPropertyEx condition = Condition(c.items);
        EXPECT_EQ(condition.Match(noun), c.noun) << c.items;
        EXPECT_EQ(condition.Match(star), c.star) << c.items;
        // A copied condition has to decide as the original does, including where it holds an
        // expression.
        EXPECT_EQ(KwicPropertyEx(condition).Match(noun), c.noun) << c.items;
    }
}

TEST(KwicPropertyEx, ReadsSevenItemsAndStopsAtAnythingElse) {
    std::string items;
    for (int i = 0; i < 8; ++i) items += "(0 0 morph \"w" + std::to_string(i) + "\")";
    StreamReader reader(items, Encoding::Utf8());
    KwicPropertyEx condition;
    condition.Read(reader);
    // All the items name the same attribute, and each replaces the one before. Reading stops after
    // the seventh, so the eighth stays in the reader.
    EXPECT_EQ(condition.GetValue(Morph), "w6");
    EXPECT_EQ(reader.Rest(), "(0 0 morph \"w7\")");

    StreamReader stops(R"((0 0 pos "N") E 5)", Encoding::Utf8());
    condition.Read(stops);
    EXPECT_EQ(condition.GetValue(Pos), "N");
    // The condition is used a second time, and reading must first clear the value left from the
    // earlier items.
    EXPECT_EQ(condition.GetValue(Morph), "");
    EXPECT_EQ(stops.Rest(), "E 5");

    // The inner list is closed but the item is not, so this is an error and not a normal stop.
    StreamReader broken(R"((0 0 pos "N" (UseRegExp 1 ))", Encoding::Utf8());
    EXPECT_THROW(condition.Read(broken), ListFormatException);
}

}  // namespace
}  // namespace engine
