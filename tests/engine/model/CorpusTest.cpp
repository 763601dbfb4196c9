/*
 * Exercises a corpus definition and its colour rules through real files in a temporary folder.
 * CorpusTest supplies the folder and a helper that writes files into it; the tests then read
 * definitions, save and reload the rules kept beside them, and make a save fail. A rule file's
 * path comes from both the definition path and the corpus name, so tests that skip ReadDefinition
 * set these two by hand. The last tests use AttributeColorRule alone, without files.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/model/Corpus.h"
#include "platform/SafeFile.h"

namespace engine {
namespace {

class CorpusTest : public testing::Test {
protected:
    // Creates missing parent folders first, so a name such as "defs/corpus.def" works. Returns the
    // full path, which the tests pass on to ReadDefinition or store as the definition path.
    QString Write(const QString& name, const QByteArray& bytes) {
        QString path = folder_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(platform::SaveFile(path, bytes));
        return path;
    }
    QTemporaryDir folder_;
};

TEST_F(CorpusTest, ReadsADefinitionBesideItsFiles) {
    Write("defs/labels.txt", "D\r\nP\r\n\x93\xfa");
    // The text mixes both line endings, padded keys and values, and lines that must be passed
    // over: an unknown key, an empty key and a line without an equals sign. "4x" is read as 4, and
    // "user =ignored" must not replace the user given earlier.
    const QString path = Write("defs/corpus.def",
                               "source=/data/x.cab\r\nsourcetype=2\r\nlexicontype=4x\r\n  corpusname=  kyoto \r\n"
                               "server=localhost\nuser=me\npassword=p\"w\npostype=3\nunknown=1\n"
                               "attrs=morph\nattrs=pos\nattrs=Base\nuser =ignored\n=skipped\nnoequals\n"
                               "poslist=pos.txt\ndeplist=labels.txt\n");
    const QString before = QDir::currentPath();
    Corpus corpus;
    ASSERT_TRUE(corpus.ReadDefinition(path));
    // The list files are found relative to the definition's folder, and the process's working
    // directory must be the same afterwards.
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(corpus.definitionPath, path);
    EXPECT_EQ(corpus.corpusName, "kyoto");
    EXPECT_EQ(corpus.user, "me");
    EXPECT_EQ(corpus.lexiconType, 4);
    EXPECT_EQ(corpus.posType, 3);
    // Attribute names are case-sensitive, so "Base" is not taken. The attrs lines replace the
    // default set of seven instead of adding to it.
    EXPECT_EQ(corpus.attributes, (std::vector<int>{Morph, Pos}));
    EXPECT_TRUE(corpus.HasAttribute("pos"));
    EXPECT_FALSE(corpus.HasAttribute("base"));
    EXPECT_EQ(corpus.posListPath, folder_.filePath("defs/pos.txt"));
    // The label file is decoded as Shift_JIS, and its last line counts although no line end
    // follows it.
    EXPECT_EQ(corpus.dependencyLabels, (QStringList{"D", "P", QString::fromUtf8("日")}));
    EXPECT_EQ(corpus.GetDependencyLabelChar(1), 'P');
    // Three labels occupy indexes 0 to 2, so 3 is past the end and gives the question mark.
    EXPECT_EQ(corpus.GetDependencyLabelChar(3), '?');
    // The quote inside the password is written as an entity, since a bare one would end the quoted
    // value early.
    EXPECT_EQ(corpus.GetOpenCommand("Shift_JIS"), "O (\"kyoto\" \"localhost\" \"me\" \"p&quot;w\" \"Shift_JIS\" )\n");

    // A copy is not memberwise: it starts with an empty definition path but keeps the labels.
    const Corpus copy = corpus;
    EXPECT_EQ(copy.definitionPath, "");
    EXPECT_EQ(copy.dependencyLabels, corpus.dependencyLabels);
}

TEST_F(CorpusTest, NewAndMissingDefinitions) {
    Corpus corpus;
    EXPECT_EQ(corpus.attributes.size(), 7u);
    // With no labels loaded, index 0 still has a character of its own, and higher indexes fall
    // back to the question mark.
    EXPECT_EQ(corpus.GetDependencyLabelChar(0), '*');
    EXPECT_EQ(corpus.GetDependencyLabelChar(1), '?');
    corpus.corpusName = "kept";
    // A definition that cannot be opened must leave the fields as they were.
    EXPECT_FALSE(corpus.ReadDefinition(folder_.filePath("missing.def")));
    EXPECT_EQ(corpus.corpusName, "kept");
    // A label file that is missing does not make the definition fail; the labels are just empty.
    ASSERT_TRUE(corpus.ReadDefinition(Write("plain.def", "corpusname=c\ndeplist=none.txt\n")));
    EXPECT_EQ(corpus.attributes.size(), 7u);
    EXPECT_TRUE(corpus.dependencyLabels.isEmpty());
    ASSERT_TRUE(corpus.ReadDefinition(Write("long.def", "corpusname=" + QByteArray(5000, 'n') + "\n")));
    EXPECT_EQ(corpus.corpusName.size(), 5000);
}

TEST_F(CorpusTest, ColourRulesRoundTripBesideTheDefinition) {
    Corpus corpus;
    ASSERT_TRUE(corpus.ReadDefinition(Write("c.def", "corpusname=c\n")));
    EXPECT_FALSE(corpus.colorRules[0].Enabled());
    corpus.colorRules[0].SetEnabled(true);
    corpus.colorRules[0].SetTextColour(0xFF);
    corpus.colorRules[0].SetPatternText(QString::fromUtf8("(0 0 morph \"日本\")"));
    corpus.colorRules[2].SetBackColour(0x123456);
    ASSERT_TRUE(corpus.SaveColorRules());
    QFile file(folder_.filePath("c.clr"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The length is given because the literal contains NUL bytes. The text is stored in two bytes
    // per character, low byte first and without a byte order mark, beginning with the enabled flag
    // and a space.
    EXPECT_EQ(file.read(4), QByteArray("1\0 \0", 4));

    Corpus back;
    // Reading the definition also loads the rule file beside it, so no call to LoadColorRules is
    // needed here.
    ASSERT_TRUE(back.ReadDefinition(folder_.filePath("c.def")));
    for (int i = 0; i < Corpus::kColorRuleCount; ++i) {
        EXPECT_EQ(back.colorRules[i].Format(), corpus.colorRules[i].Format());
    }
    KwicProperty word;
    word.SetValue(Morph, QString::fromUtf8("日本"));
    EXPECT_TRUE(back.colorRules[0].Matches(word));
}

TEST_F(CorpusTest, AOneLineRuleFileSetsTheFirstRuleOnly) {
    Write("one.clr", QByteArray("1\0 \0", 4));
    Corpus corpus;
    // The file has no second line, so this rule must keep the state set here instead of being
    // reset.
    corpus.colorRules[1].SetEnabled(true);
    corpus.definitionPath = Write("one.def", "corpusname=one\n");
    corpus.corpusName = "one";
    ASSERT_TRUE(corpus.LoadColorRules());
    EXPECT_TRUE(corpus.colorRules[0].Enabled());
    EXPECT_TRUE(corpus.colorRules[1].Enabled());
}

TEST_F(CorpusTest, ANameCannotLeadOutOfTheDefinitionFolder) {
    Corpus corpus;
    // A parent path, a subfolder, an absolute path and a backslash are each refused: the rule path
    // comes back empty and saving reports failure.
    for (const char* name : {"../escape", "sub/inner", "/tmp/abs", "..\\x"}) {
        corpus.definitionPath = Write("d.def", "");
        corpus.corpusName = name;
        EXPECT_EQ(corpus.ColorRulePath(), "") << name;
        EXPECT_FALSE(corpus.SaveColorRules()) << name;
    }
    // Looks in the parent of the temporary folder, where "../escape" would have put its file.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder_.path()).absolutePath() + "/escape.clr"));
}

// A file size limit makes the write fail part-way, as a full disk would.
TEST_F(CorpusTest, ASaveThatFailsLeavesTheOldRules) {
    Corpus corpus;
    corpus.definitionPath = Write("x.def", "");
    corpus.corpusName = "x";
    const QString rules = Write("x.clr", "old");
    corpus.colorRules[0].SetPatternText(QString(4000, u'p'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error that SaveColorRules can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard
    // limit again. The 4000 characters of the pattern need far more than 1000 bytes.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedRules = corpus.SaveColorRules();
    // The limit and the signal handler belong to the whole process, so both are put back before
    // anything is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(savedRules);
    QFile file(rules);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    // The definition and the old rules are the two files; a third would be a leftover of the
    // failed save.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(CorpusTest, NameEntries) {
    Corpus corpus;
    StreamReader reader("(0 \"zero\") (3 \"a\") (3 \"b\") (x", Encoding::Utf8());
    for (int i = 0; i < 3; ++i) corpus.ReadNameEntry(reader);
    // An entry with id 0 is not kept, and of two entries with id 3 the later one wins.
    EXPECT_EQ(corpus.FindName(0), nullptr);
    EXPECT_EQ(*corpus.FindName(3), "b");
    EXPECT_THROW(corpus.ReadNameEntry(reader), ListFormatException);
}

TEST(AttributeColorRule, FormatsParsesAndMatches) {
    AttributeColorRule rule;
    rule.SetEnabled(true);
    rule.SetTextColour(0xFF);
    rule.SetPatternText("(0 0 pos \"N*\" (UseRegExp 1))");
    // The text colour is written in upper-case hex and the background colour in lower case. The
    // background was never set, so this is its default.
    EXPECT_EQ(rule.Format(), "1 000000FF 00e6f0fa (0 0 pos \"N*\" (UseRegExp 1))");
    AttributeColorRule parsed;
    parsed.Parse(rule.Format() + "\n");
    EXPECT_EQ(parsed.Format(), rule.Format());
    // Nothing of the earlier parse may remain: an unreadable colour and a missing one both become
    // 0, and the absent pattern becomes empty.
    parsed.Parse("1 zz");
    EXPECT_EQ(parsed.TextColour(), 0u);
    EXPECT_EQ(parsed.BackColour(), 0u);
    EXPECT_EQ(parsed.PatternText(), "");

    KwicProperty noun;
    noun.SetValue(Pos, "Noun");
    AttributeColorRule compiled = rule;
    EXPECT_TRUE(compiled.Matches(noun));
    compiled.SetEnabled(false);
    EXPECT_FALSE(compiled.Matches(noun));
    AttributeColorRule empty;
    empty.SetEnabled(true);
    empty.Compile();
    EXPECT_TRUE(empty.Matches(noun));
    // An unclosed condition, an invalid expression and an unreadable item make the rule hold for
    // nothing, whereas an empty pattern holds for the word.
    for (const char* bad : {"(0 0 pos \"N\" (UseRegExp 1", "(0 0 pos \"[\" (UseRegExp 1))", "(x"}) {
        AttributeColorRule broken;
        broken.SetEnabled(true);
        broken.SetPatternText(bad);
        broken.Compile();
        EXPECT_FALSE(broken.Matches(noun)) << bad;
    }
}

// A pattern of hundreds of nested quantifiers makes every step of the matcher slow. Once a match has run past its
// bound, the rule holds for nothing, even for a word it would match at once, so that painting is held up only once.
TEST(AttributeColorRule, APatternThatTakesTooLongIsGivenUp) {
    AttributeColorRule rule;
    rule.SetEnabled(true);
    // "Noun" contains no x, so the matcher has to try the ways of dividing the word among the 800
    // quantifiers, while "x" succeeds at once.
    rule.SetPatternText(QStringLiteral("(0 0 pos \"(%1)+x\" (UseRegExp 1))").arg(QString(".*").repeated(800)));
    rule.Compile();
    KwicProperty quick, slow;
    quick.SetValue(Pos, "x");
    slow.SetValue(Pos, "Noun");
    EXPECT_TRUE(rule.Matches(quick));
    EXPECT_FALSE(rule.Matches(slow));
    EXPECT_FALSE(rule.Matches(quick));
    AttributeColorRule copy = rule;
    EXPECT_TRUE(copy.Matches(quick)) << "a copy compiles the pattern again";
}

}  // namespace
}  // namespace engine
