/*
 * Checks that ParseCommandLine turns switches into Settings, or gives a number other than zero
 * when it refuses them. Both come back in one variant, so the tests ask which alternative it holds
 * before they read it. Arguments owns writable buffers that outlive the call, which lets a test
 * look at what parsing did to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "morvane/CommandLine.h"

namespace morvane {
namespace {

// Arguments in buffers of their own, as a process gets them.
class Arguments {
public:
    // The pointers are taken only after the strings have reached their final place. Moving or
    // growing texts_ later could leave them dangling, since a short string keeps its characters
    // inside itself.
    explicit Arguments(std::vector<std::string> texts) : texts_(std::move(texts)) {
        for (std::string& text : texts_) pointers_.push_back(text.data());
    }
    int Count() const { return static_cast<int>(pointers_.size()); }
    char** Values() { return pointers_.data(); }
    // Reads up to the first null byte, as a process listing would. A wiped argument keeps its size
    // but comes out empty here.
    std::string At(std::size_t i) const { return std::string(texts_[i].c_str()); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

TEST(CommandLine, ReadsTheSwitchesAndWipesThePassword) {
    Arguments arguments({"Morvane",
                         "-f",
                         "corpus dir",
                         "--lexiconformat",
                         "Comp",
                         "-l",
                         "lex.txt",
                         "--force",
                         "--corpusformat",
                         "KNP",
                         "--spacing",
                         "English",
                         "-t",
                         "/tmp/",
                         "-h",
                         "localhost",
                         "-u",
                         "me",
                         "-p",
                         "s3cret",
                         "-d",
                         "name"});
    const auto parsed = ParseCommandLine(arguments.Count(), arguments.Values());
    ASSERT_TRUE(std::holds_alternative<Settings>(parsed));
    const Settings& settings = std::get<Settings>(parsed);
    EXPECT_TRUE(settings.sourceIsFolder);
    EXPECT_EQ(settings.source, "corpus dir");
    EXPECT_EQ(settings.corpusFormat, CorpusFormat::Knp);
    EXPECT_EQ(settings.spacing, store::Spacing::English);
    EXPECT_EQ(settings.lexiconFormat, LexiconFormat::Comp);
    EXPECT_TRUE(settings.force);
    // The password must be copied into the settings before its argument is wiped.
    EXPECT_EQ(settings.account, (store::Account{"localhost", "me", "s3cret"}));
    EXPECT_EQ(settings.database, "name");
    // Argument 19 is the value after -p. Its neighbour is checked too, because wiping past its end
    // would damage the next switch.
    EXPECT_EQ(arguments.At(19), "");
    EXPECT_EQ(arguments.At(20), "-d");
}

TEST(CommandLine, RefusesWhatIsMissingOrUnknown) {
    // This list must be accepted as it stands, or the refusals below would prove nothing. It also
    // shows that -l, -t and --force may be left out.
    const std::vector<std::string> good{
        "Morvane", "-c", "a", "--corpusformat", "MeCab", "--spacing", "Japanese", "-h", "h", "-u", "u", "-p",
        "p",       "-d", "d"};
    EXPECT_TRUE(std::holds_alternative<Settings>([&] {
        Arguments arguments(good);
        return ParseCommandLine(arguments.Count(), arguments.Values());
    }()));
    // Each pair spoils one argument: an unknown switch, corpus format or spacing. The last one
    // takes away the database and leaves "d" as the name of a lexicon format.
    const std::vector<std::pair<std::string, std::string>> replacements{
        {"-c", "-x"}, {"MeCab", "Kana"}, {"Japanese", "Thai"}, {"-d", "--lexiconformat"}};
    for (const auto& [from, to] : replacements) {
        // A fresh copy each time, so that one replacement doesn't carry over into the next.
        std::vector<std::string> texts = good;
        *std::ranges::find(texts, from) = to;
        Arguments arguments(texts);
        const auto parsed = ParseCommandLine(arguments.Count(), arguments.Values());
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << to;
        EXPECT_NE(std::get<int>(parsed), 0) << to;
    }
    std::vector<std::string> both = good;
    // A single file and a folder exclude each other, though each is valid alone.
    both.insert(both.end(), {"-f", "b"});
    Arguments arguments(both);
    EXPECT_TRUE(std::holds_alternative<int>(ParseCommandLine(arguments.Count(), arguments.Values())));
}

}  // namespace
}  // namespace morvane
