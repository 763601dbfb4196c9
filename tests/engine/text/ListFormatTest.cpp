/*
 * Checks the text form of lists in both directions: a StreamWriter turns strings into quoted texts
 * or bare atoms, and a StreamReader takes them back, along with parentheses and numbers. Two
 * helpers make a fresh writer or reader for a single token, and the reading one can also return
 * the unread rest, which shows exactly where the token stopped. The tests of parentheses and
 * numbers keep one reader over several calls, because position and failure carry over from one
 * read to the next.
 */
#include <gtest/gtest.h>

#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"

namespace engine {
namespace {

std::string Written(QStringView text, bool quote, const Encoding& encoding = Encoding::Utf8()) {
    std::string out;
    StreamWriter writer(out, encoding);
    writer.SetQuote(quote);
    writer.WriteString(text);
    return out;
}

QString Read(std::string_view input, bool quote, std::string_view* rest = nullptr) {
    StreamReader reader(input, Encoding::Utf8());
    reader.SetQuote(quote);
    QString text;
    reader.ReadString(text);
    if (rest) *rest = reader.Rest();
    return text;
}

TEST(ListFormat, EscapesAndUnescapesTheFourEntities) {
    struct Case {
        QString text;
        std::string written;
    };
    // The second text already looks like an entity. Its ampersand is escaped too, so reading gives
    // back the same six characters and not a parenthesis.
    const Case cases[] = {
        {"a&b", "\"a&amp;b\""},
        {"&lpar;", "\"&amp;lpar;\""},
        {"say \"(hi)\"", "\"say &quot;&lpar;hi&rpar;&quot;\""},
        {"", "\"\""},
        {"tab\tand\nline", "\"tab\tand\nline\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.text, true), c.written) << c.text.toStdString();
        EXPECT_EQ(Read(c.written, true), c.text) << c.written;
    }
}

TEST(ListFormat, AnEmptyTextIsQuotedEvenAsAnAtom) {
    // Without the quotes an empty atom would leave no bytes at all for a reader to find.
    EXPECT_EQ(Written(u"", false), "\"\"");
    EXPECT_EQ(Written(u"S", false), "S");
}

TEST(ListFormat, AtomsEndAtBlankTabCloseParenOrQuote) {
    std::string_view rest;
    EXPECT_EQ(Read("123)", false, &rest), "123");
    EXPECT_EQ(rest, ")");
    EXPECT_EQ(Read("2=D x", false, &rest), "2=D");
    EXPECT_EQ(rest, " x");
    EXPECT_EQ(Read("abc", false, &rest), "abc");
    // A leading tab ends the atom at once: the text is empty and the tab stays unread.
    EXPECT_EQ(Read("\tabc", false, &rest), "");
    EXPECT_EQ(rest, "\tabc");
    // A quote that ends an atom is consumed, while a blank, a tab or a closing paren stays in the
    // rest.
    EXPECT_EQ(Read("ab\"cd", false, &rest), "ab");
    EXPECT_EQ(rest, "cd");
}

TEST(ListFormat, StringsKeepWhatTheirQuotesEnclose) {
    std::string_view rest;
    EXPECT_EQ(Read(R"(  "a (b) c" d)", true, &rest), "a (b) c");
    EXPECT_EQ(rest, " d");
    // Blanks before the opening quote are skipped, but a tab there becomes part of the text. A
    // missing closing quote lets the text run to the end of the input.
    EXPECT_EQ(Read("\t\"x\"", true), "\tx");
    EXPECT_EQ(Read("\"unterminated", true), "unterminated");
}

TEST(ListFormat, ParenthesesReportTheOffendingByte) {
    StreamReader reader(" ( x", Encoding::Utf8());
    reader.ReadOpenParen();
    try {
        reader.ReadCloseParen();
        FAIL();
    } catch (const ListFormatException& error) {
        // Positions count bytes from zero: the blanks at 0 and 2 are skipped, the paren is at 1,
        // and the x at 3 is the offending byte.
        EXPECT_EQ(error.Position(), 3);
        EXPECT_EQ(error.Message(), "Closing paren expected.");
    }
    StreamReader exhausted("  ", Encoding::Utf8());
    try {
        exhausted.ReadOpenParen();
        FAIL();
    } catch (const ListFormatException& error) {
        // Only blanks were left, so there is no offending byte to point at and the position is -1.
        EXPECT_EQ(error.Position(), -1);
        EXPECT_EQ(error.Message(), "Opening paren expected.");
    }
}

TEST(ListFormat, ABadNumberFailsTheReader) {
    StreamReader reader(" 42 -7 +3 +-1 (", Encoding::Utf8());
    EXPECT_EQ(reader.ReadInt(), 42);
    EXPECT_EQ(reader.ReadInt(), -7);
    EXPECT_EQ(reader.ReadInt(), 3);
    EXPECT_FALSE(reader.Failed());
    // A second sign makes the number bad. ReadInt does not throw but marks the reader as failed,
    // and the next paren read throws although a paren does follow in the input.
    reader.ReadInt();
    EXPECT_TRUE(reader.Failed());
    EXPECT_THROW(reader.ReadOpenParen(), ListFormatException);
}

TEST(ListFormat, LongTokensAreReadWhole) {
    const std::string body(300000, 'x');
    EXPECT_EQ(Read("\"" + body + "\"", true).size(), 300000);
}

TEST(ListFormat, TextsTravelInTheNamedEncoding) {
    const Encoding shiftJis("ShiftJIS");
    EXPECT_EQ(Written(u"日本", true, shiftJis), "\"\x93\xfa\x96\x7b\"");
    StreamReader reader("\"\x93\xfa\x96\x7b&amp;\"", shiftJis);
    QString text;
    reader.ReadString(text);
    EXPECT_EQ(text, u"日本&");
    EXPECT_EQ(Encoding("EUC_JP").Encode(u"日"), "\xc6\xfc");
    EXPECT_THROW(Encoding("no-such-encoding"), UnknownEncoding);
    EXPECT_EQ(ConvertToMS932(u"日"), "\x93\xfa");
    EXPECT_EQ(ConvertToEncoding(u"", "UTF-8"), "");
}

}  // namespace
}  // namespace engine
