/*
 * Checks the text form of phrase and dependency conditions without any widgets: rows of separators
 * around words, the phrase text made from them, and the head and edge lines of a set of linked
 * phrases. Small helpers turn short strings such as "*-$" into rows and back, and conditions into
 * request lines, so that the expectations can be compared as text. Several tests then read the
 * written text into a fresh object and compare it with the source, which ties the writing and
 * reading halves together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/link/Request.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "zenko/conditions/DependencyCondition.h"
#include "zenko/conditions/PhraseText.h"

namespace zenko {
namespace {

const engine::Encoding kUtf8("UTF-8");

// The separators' characters, as condition text shows them.
std::string Characters(const RelationRow& row) {
    std::string text;
    for (const Relation& separator : row.Separators()) text += separator.GetQueryChar();
    return text;
}

// A row has one separator more than it has words, so "*-$" makes two words. The string must hold
// at least one character, because size() - 1 would wrap around on an empty one.
RelationRow Row(const std::string& characters) {
    RelationRow row(characters.size() - 1);
    for (std::size_t k = 0; k < characters.size(); ++k) row[k].SetFromQueryChar(characters[k]);
    return row;
}

// Each word writes its index, so the text shows which word went where.
std::string PhraseLine(const RelationRow& row) {
    std::string out;
    engine::StreamWriter writer(out, kUtf8);
    phrase_text::Write(writer, row, [](engine::StreamWriter& w, std::size_t k) { w.PutNumber(k); });
    return out;
}

TEST(RelationRow, InsertsAndErasesAsTheSeparatorsSay) {
    // For an insertion k is the index of a separator and relation the character it is to get; for
    // an erasure k is the index of a word and relation is not used.
    struct Case {
        const char* before;
        bool insert;
        std::size_t k;
        char relation;
        const char* after;
    };
    const Case cases[] = {
        {"**", true, 0, '-', "*-*"},    // on the first: a new first word joined by "-"
        {"^**", true, 0, '<', "^<**"},  // the first keeps "^"
        {"**$", true, 2, ' ', "***$"},  // "+" on the last "$": the new last shows "$", the one before is blank
        {"*-$", true, 2, '-', "*--$"}, {"**", true, 1, '-', "*-*"},  // the last of one word
        {"*-*$", false, 2, 0, "*-$"},  // the last word: "$" moves to the new last separator
        {"*-<*", false, 0, 0, "*<*"},  // the first word takes the separator after it away
        {"*$", false, 0, 0, "$"},      // the only word
    };
    for (const Case& c : cases) {
        RelationRow row = Row(c.before);
        if (c.insert) {
            row.Insert(c.k, c.relation);
        } else {
            row.Erase(c.k);
        }
        EXPECT_EQ(Characters(row), c.after) << c.before << (c.insert ? " insert " : " erase ") << c.k;
        // No word lies outside the row, so the outer sides of the first and last separators can
        // never carry a bracket. This must hold after each change, also for the row "$", where
        // both are the same separator.
        EXPECT_EQ(row.Separators().front().left, Relation::Hidden) << c.before;
        EXPECT_EQ(row.Separators().back().right, Relation::Hidden) << c.before;
    }
}

TEST(PhraseText, WritesCharactersBracketsAndWords) {
    EXPECT_EQ(PhraseLine(RelationRow(1)), "(* (0) *)");
    // A row without words still has its one separator.
    EXPECT_EQ(PhraseLine(RelationRow(0)), "(*)");

    RelationRow grouped = Row("^*-$");
    grouped[0].right = Relation::Open;  // [ before word 0
    grouped[2].left = Relation::Close;  // ] after word 1
    // A separator's left bracket is written before its character and its right bracket after it,
    // so separator 2 comes out as "] -" and separator 0 as "^ [".
    EXPECT_EQ(PhraseLine(grouped), "(^ [ (0) * (1) ] - (2) $)");
}

TEST(PhraseText, UnpairedBracketsFail) {
    RelationRow opened = Row("***");
    opened[1].right = Relation::Open;
    RelationRow closed = Row("***");
    closed[1].left = Relation::Close;
    RelationRow nested = Row("****");
    // Two brackets are opened, before words 0 and 1, and only one is closed, after word 2.
    nested[0].right = nested[1].right = Relation::Open;
    nested[3].left = Relation::Close;
    for (const RelationRow* row : {&opened, &closed, &nested}) {
        EXPECT_THROW(PhraseLine(*row), engine::ListFormatException) << Characters(*row);
    }
}

TEST(PhraseText, ReadsWhatItWrote) {
    RelationRow grouped = Row("^*<|$");
    grouped[1].right = Relation::Open;
    grouped[3].left = Relation::Close;
    // The reader is given a whole line with its letter in front, which the phrase text itself does
    // not contain.
    const std::string line = "H " + PhraseLine(grouped);

    engine::StreamReader reader(line, kUtf8);
    RelationRow read;
    std::string words;
    // The callback has to consume exactly the content of one word; the digits collected show that
    // it ran once for each of the four words, in order.
    phrase_text::Read(reader, read, [&](engine::StreamReader& r) { words += std::to_string(r.ReadInt()); });
    EXPECT_EQ(read, grouped);
    EXPECT_EQ(words, "0123");
    EXPECT_FALSE(reader.Failed());
}

TEST(PhraseText, AWordThatFailsIsNotCounted) {
    const std::string line = "H ( * (0) * (x";
    engine::StreamReader reader(line, kUtf8);
    RelationRow read;
    int words = 0;
    const auto word = [&](engine::StreamReader& r) {
        // The first word is read normally and the second throws here, before it is counted. The
        // row must then hold one word too, so that it agrees with what the callback has taken in.
        if (r.PeekIs('x')) throw engine::ListFormatException(r.Position(), QStringLiteral("bad"));
        r.ReadInt();
        ++words;
    };
    EXPECT_THROW(phrase_text::Read(reader, read, word), engine::ListFormatException);
    EXPECT_EQ(read.ElementCount(), 1U);
    EXPECT_EQ(words, 1);
}

// Phrases have no lines of their own here: the condition knows only how many there are, and the
// page writes their H lines between the head and the edges. The centre is given as phrase and
// word, both counted from 1.
std::string Lines(const DependencyCondition& condition, ConditionMode mode,
                  DependencyCondition::Centre centre = {1, 1}) {
    engine::Request request(kUtf8);
    condition.WriteHead(request, mode, QStringLiteral("K"), "B0:0", centre);
    condition.WriteEdges(request);
    return request.Bytes();
}

TEST(DependencyCondition, WritesHeadAndEdges) {
    EXPECT_EQ(Lines(DependencyCondition(), ConditionMode::Search), "D (\"K\" B0:0 1 2 0 1 1 )\nE (0 1 *)\nE (1 2 *)\n");

    DependencyCondition two(2);
    ASSERT_TRUE(two.AddLink(0, 1));
    two.Separators()[2].relation = '$';
    // The head gives the number of phrases and then the number of edge lines: 2 phrases have 3
    // separators, and with 1 link that makes 4. Separator k is written as the pair k, k + 1. The
    // link from phrase 0 to 1 is written counting from 1, and its default label "*" as "d", since
    // "*" would read as a separator.
    EXPECT_EQ(Lines(two, ConditionMode::Search),
              "D (\"K\" B0:0 2 4 0 1 1 )\nE (0 1 *)\nE (1 2 *)\nE (2 3 $)\nE (1 2 d)\n");
    // The W head has no sentence range, and its last two numbers are the centre passed in.
    EXPECT_EQ(Lines(two, ConditionMode::WordCount, {2, 1}),
              "W (\"K\" 2 4 0 2 1 )\nE (0 1 *)\nE (1 2 *)\nE (2 3 $)\nE (1 2 d)\n");
    EXPECT_TRUE(Lines(two, ConditionMode::State).starts_with("L (\"K\" 2 4 0 1 1 )\n"));
}

TEST(DependencyCondition, LinksFollowTheirPhrases) {
    DependencyCondition condition(3);
    EXPECT_FALSE(condition.AddLink(1, 1));  // to itself
    EXPECT_FALSE(condition.AddLink(0, 3));  // to no phrase
    ASSERT_TRUE(condition.AddLink(0, 1));
    ASSERT_TRUE(condition.AddLink(2, 1, 'O'));
    ASSERT_TRUE(condition.AddLink(0, 2, 'D'));

    // Links store phrase indexes, so those from 1 upwards move by one: 0-1, 2-1 and 0-2 become
    // 0-2, 3-2 and 0-3.
    condition.InsertPhrase(1, ' ');  // before the second phrase
    ASSERT_EQ(condition.PhraseCount(), 4);
    EXPECT_EQ(condition.Links()[0].Head(), 2);
    EXPECT_EQ(condition.Links()[1].Source(), 3);

    // The links 0-2 and 3-2 go with their head, and in the one that is left, 0-3, the head moves
    // down to 2.
    condition.ErasePhrase(2);  // the old second phrase, head of two links
    ASSERT_EQ(condition.Links().size(), 1U);
    EXPECT_EQ(condition.Links()[0].Source(), 0);
    EXPECT_EQ(condition.Links()[0].Head(), 2);
    EXPECT_EQ(condition.Links()[0].GetLabel(), 'D');
}

TEST(DependencyCondition, LabelsAndDeletesTheSelectedLinks) {
    DependencyCondition condition(3);
    condition.AddLink(0, 1);
    condition.AddLink(1, 2);
    condition.AddLink(0, 2);
    EXPECT_FALSE(condition.LabelSelected('O'));
    // The later link is selected first, so the result would differ if the order of selection
    // counted.
    condition.Links()[2].SetSelected(true);
    condition.Links()[1].SetSelected(true);
    EXPECT_TRUE(condition.LabelSelected('O'));  // the first selected in creation order
    EXPECT_EQ(condition.Links()[1].GetLabel(), 'O');
    EXPECT_EQ(condition.Links()[2].GetLabel(), '*');
    // Labelling changes one link and keeps the selection, while erasing takes both selected links.
    EXPECT_EQ(condition.EraseSelected(), 2);
    ASSERT_EQ(condition.Links().size(), 1U);
    EXPECT_EQ(condition.Links()[0].Head(), 1);
}

TEST(DependencyCondition, ReadsEdgesAndHeads) {
    DependencyCondition condition(2);
    // The character decides what an edge is: "1 2 -" sets separator 1, while "1 2 d" with the same
    // numbers adds a link from phrase 0 to 1. Edges may come in any order, and a link may point
    // backwards. The last three lines name phrases or separators that two phrases do not have, and
    // are ignored without an error.
    for (const char* line :
         {"E (0 1 ^)", "E (2 3 $)", "E (1 2 -)", "E (1 2 d)", "E (2 1 O)", "E (1 5 D)", "E (9 10 $)", "E (0 1 D)"}) {
        engine::StreamReader reader(line, kUtf8);
        condition.ReadEdge(reader);
    }
    EXPECT_EQ(Characters(condition.Separators()), "^-$");
    ASSERT_EQ(condition.Links().size(), 2U);
    EXPECT_EQ(condition.Links()[0].GetLabel(), 'd');
    EXPECT_EQ(condition.Links()[1].Source(), 1);
    EXPECT_EQ(condition.Links()[1].GetLabel(), 'O');

    // A link labelled "*" comes back as "d", and then writes the same lines again.
    const std::string lines = Lines(condition, ConditionMode::Search);
    // ReadHead is static and hands back only the centre, so the number of phrases has to be given
    // here.
    DependencyCondition again(2);
    for (std::string_view rest = lines; !rest.empty();) {
        const std::string line(rest.substr(0, rest.find('\n')));
        // The extra one is for the newline, so this loop needs every line to end in one.
        rest.remove_prefix(line.size() + 1);
        engine::StreamReader reader(line, kUtf8);
        if (line[0] == 'D') {
            const auto centre = DependencyCondition::ReadHead(reader);
            EXPECT_EQ(centre.phrase, 1);
            EXPECT_EQ(centre.word, 1);
        } else {
            again.ReadEdge(reader);
        }
    }
    EXPECT_EQ(Lines(again, ConditionMode::Search), lines);

    // A letter in place of a number, a missing closing bracket, and a head that is one number
    // short.
    for (const char* bad : {"E (1 x D)", "E (1 2 D", "D (\"K\" B0:0 1 2 0 1 )"}) {
        engine::StreamReader reader(bad, kUtf8);
        // Both arms of the conditional must have the same type, and ReadEdge returns nothing,
        // hence the cast.
        EXPECT_THROW(bad[0] == 'D' ? (void)DependencyCondition::ReadHead(reader) : again.ReadEdge(reader),
                     engine::ListFormatException)
            << bad;
    }
    // This head lacks the range that a D head has, and the centre must still be found, here word 3
    // of phrase 2.
    engine::StreamReader words("W (\"K\" 2 4 0 2 3 )", kUtf8);
    EXPECT_EQ(DependencyCondition::ReadHead(words).word, 3);
}

// A condition file keeps a label as its byte, also one that the list format escapes or that the file's encoding
// cannot spell; a query escapes it for the engine.
TEST(DependencyCondition, AConditionFileGivesBackEveryLabel) {
    for (const char* name : {"UTF-8", "Shift_JIS"}) {
        for (const char label : {'&', '(', ')', '"', 'D', '\xE3', '\x82'}) {
            DependencyCondition condition(2);
            ASSERT_TRUE(condition.AddLink(0, 1, label));
            const engine::Encoding encoding(name);
            engine::Request request(encoding);
            // Written as a byte, the label ")" gives "E (1 2 ))", so the reader must take the one
            // byte after the numbers as the label before it looks for the closing bracket.
            condition.WriteEdges(request, DependencyCondition::Labels::AsBytes);
            const std::string lines = request.Bytes();
            EXPECT_TRUE(lines.ends_with(std::string("E (1 2 ") + label + ")\n")) << lines;

            DependencyCondition again(2);
            for (std::string_view rest = lines; !rest.empty();) {
                const std::string_view line = rest.substr(0, rest.find('\n'));
                rest.remove_prefix(line.size() + 1);
                // The line is a view into lines, which outlives the reader.
                engine::StreamReader reader(line, encoding);
                again.ReadEdge(reader);
            }
            ASSERT_EQ(again.Links().size(), 1U) << name << " " << label;
            EXPECT_EQ(again.Links()[0].GetLabel(), label) << name;
        }
    }
    DependencyCondition query(2);
    ASSERT_TRUE(query.AddLink(0, 1, '&'));
    engine::Request request(kUtf8);
    // Without the argument the label is escaped, so the one character "&" takes up five in the
    // line.
    query.WriteEdges(request);
    EXPECT_TRUE(request.Bytes().ends_with("E (1 2 &amp;)\n")) << request.Bytes();
}

}  // namespace
}  // namespace zenko
