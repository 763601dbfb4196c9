/*
 * Checks the exact bytes that the command functions append to a Request. Written builds a request
 * in a given encoding, lets a callback add commands and returns the bytes, which are compared
 * whole, so spaces before closing brackets and the final line feed count. The last test uses
 * Request directly, because it needs requests that Written would report as failures.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/link/Commands.h"

namespace engine::commands {
namespace {

std::string Written(const std::function<void(Request&)>& write, const char* encoding = "Shift_JIS") {
    Request request{Encoding(encoding)};
    write(request);
    // A failed expectation does not leave the function, so the bytes are still returned and
    // compared.
    EXPECT_TRUE(request.Sendable());
    return request.Bytes();
}

// Each case pairs a call with its full line. Flags become numbers or letters: StringSearch with
// true and false gives IgnoreCase 1 and UseRegExp 0, and Context with 3, 4 and true gives -3W +4W,
// where false would give S. An empty filter name drops its field, so DependencyQuery writes W ("c"
// 2 1 ...) without the 0 that the D case has.
TEST(Commands, FrameEachCommandAsTheEngineReadsIt) {
    const QString corpus = "c";
    const std::vector<std::pair<std::function<void(Request&)>, std::string>> cases = {
        {[](Request& r) {
             // Four values go in but five come out: the last is the encoding's name, which comes
             // from the request itself.
             Open(r, {"c", "s", "u", ""});
         },
         "O (\"c\" \"s\" \"u\" \"\" \"Shift_JIS\" )\n"},
        {[](Request& r) { Modes(r, false, false); }, "M w w\n"},
        {[](Request& r) { Modes(r, true, false); }, "M c w\n"},
        {[&](Request& r) { CorpusSize(r, corpus); }, "P (\"c\")\n"},
        {[&](Request& r) { NameTable(r, corpus); }, "J (\"c\")\n"},
        {[&](Request& r) { TextFilter(r, corpus, "a(b)"); }, "I (\"c\" \"a&lpar;b&rpar;\")\n"},
        {[&](Request& r) { StringSearch(r, corpus, "0", "x.*", true, false); },
         "S (\"c\" 0 \"x.*\" ((IgnoreCase 1) (UseRegExp 0) ))\n"},
        {[&](Request& r) { SentenceStarts(r, corpus, "0"); }, "G (\"c\" 0 ((0 0 morph \"BOS\" ) ))\n"},
        {[&](Request& r) { TagQuery(r, 'L', corpus, "0", "COND "); }, "L (\"c\" 0 (COND ))\n"},
        {[&](Request& r) { DependencyQuery(r, 'D', corpus, "0", 2, 1, 1, 2); }, "D (\"c\" 0 2 1 0 1 2 )\n"},
        {[&](Request& r) { DependencyQuery(r, 'W', corpus, "", 2, 1, 1, 2); }, "W (\"c\" 2 1 0 1 2 )\n"},
        {[](Request& r) { Edge(r, 1, 2, "D"); }, "E (1 2 D)\n"},
        {[](Request& r) { EndBatch(r); }, "E\n"},
        {[](Request& r) { FilterQuery(r, "src", "0", true); }, "F (\"src\" 0 1 )\n"},
        {[&](Request& r) { SentenceAt(r, corpus, 1234); }, "Q (\"c\" 1234)\n"},
        {[&](Request& r) { SentenceById(r, corpus, 12); }, "Q (\"c\" L12)\n"},
        {[&](Request& r) { Context(r, corpus, 1234, 1, 1, false); }, "C (\"c\" 1234 -1S +1S)\n"},
        {[&](Request& r) { Context(r, corpus, 5, 3, 4, true); }, "C (\"c\" 5 -3W +4W)\n"},
        {[&](Request& r) { WordStructure(r, corpus, 77); }, "Y (\"c\" 77 )\n"},
        {[&](Request& r) { Export(r, corpus, "/tmp/o.txt", "Plain"); }, "K (\"c\" \"/tmp/o.txt\" Plain)\n"},
        {[](Request& r) { ExportPosition(r, 42); }, "42\n"},
        {[&](Request& r) {
             // Each pair becomes (0 0 "key" "value") followed by a space, which leaves a space
             // before the outer bracket.
             const std::pair<QString, QString> values[] = {{"morph", "x"}, {"pos", "y"}};
             CollocateCount(r, corpus, values);
         },
         "Z (\"c\" ((0 0 \"morph\" \"x\") (0 0 \"pos\" \"y\") ))\n"},
        {[](Request& r) { StoreTree(r, "(tree)"); }, "v (tree)\n"},
        {[&](Request& r) { FetchSentence(r, corpus, 10, 20); }, "g (\"c\" 10 20)\n"},
        {[&](Request& r) { Candidates(r, corpus, "\"x\""); }, "f (\"c\" \"&quot;x&quot;\")\n"},
        {[&](Request& r) {
             // The spans are written as bare numbers, (1 2) (3 4), and the bracketed text after
             // them goes in unescaped.
             const std::pair<long long, long long> spans[] = {{1, 2}, {3, 4}};
             StoreWords(r, corpus, spans, "(w w)");
         },
         "u (\"c\" ((1 2) (3 4) ) (w w))\n"},
    };
    for (const auto& [write, expected] : cases) EXPECT_EQ(Written(write), expected);
}

TEST(Commands, ACorpusNameWithAQuoteIsEscapedInEveryLineAndTheTextIsEncoded) {
    const QString corpus = QStringLiteral("a\"日本");
    // The quote becomes &quot; and the two characters after it become the Shift_JIS bytes 93 fa 96
    // 7b. The surrounding quotes stay plain, as they delimit the field.
    const std::string name = "\"a&quot;\x93\xfa\x96\x7b\"";
    const std::string bytes = Written([&](Request& r) {
        Open(r, {corpus, "s", "u", "p"});
        SentenceAt(r, corpus, 1);
        Export(r, corpus, "p", "XML");
    });
    EXPECT_EQ(bytes,
              "O (" + name + " \"s\" \"u\" \"p\" \"Shift_JIS\" )\nQ (" + name + " 1)\nK (" + name + " \"p\" XML)\n");
}

TEST(Commands, ALineFeedInATextMakesTheRequestUnsendable) {
    Request request{Encoding::Utf8()};
    CorpusSize(request, "c");
    // A line feed written on purpose is allowed; only one inside a text makes the request
    // unsendable.
    request.EmptyLine();
    EXPECT_TRUE(request.Sendable());
    // Written as it stands, this pattern would end its own line early and put a second command, O
    // ("other"), on the next.
    StringSearch(request, "c", "0", "a\nO (\"other\")", false, false);
    EXPECT_FALSE(request.Sendable());
    EXPECT_FALSE(request.Problem().isEmpty());

    Request tree{Encoding::Utf8()};
    // The tree is written without quotes or escapes, yet its line feed is caught in the same way.
    StoreTree(tree, "(a\nb)");
    EXPECT_FALSE(tree.Sendable());
}

}  // namespace
}  // namespace engine::commands
