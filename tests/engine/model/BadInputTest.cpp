/*
 * Feeds damaged and random text to the readers for items, conditions, name entries and colour
 * rules. Each input goes through ReadEverything, which hands the same bytes to one parser after
 * another. The test states no expected values: it passes by reaching its end, since an exception
 * that ReadEverything does not catch fails it.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/model/AttributeColorRule.h"
#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"

namespace engine {
namespace {

// Every reader, given any bytes, ends in a value or a ListFormatException: never a crash, a hang or another
// exception. The inputs are valid records cut, mutated and spliced, and bytes at random, in each encoding.
void ReadEverything(std::string_view input, const Encoding& encoding) {
    // Each attempt gets a new reader at the start of the input, so where one parser stops has no
    // effect on the next.
    const auto attempt = [&](auto read) {
        StreamReader reader(input, encoding);
        try {
            read(reader);
        } catch (const ListFormatException&) {
        }
    };
    attempt([](StreamReader& reader) {
        KwicItem item;
        item.Read(reader);
    });
    attempt([](StreamReader& reader) {
        KwicPropertyEx condition;
        condition.Read(reader);
        // Matching runs only if the condition was read without an exception.
        condition.Match(KwicProperty());
    });
    attempt([](StreamReader& reader) {
        Corpus corpus;
        corpus.ReadNameEntry(reader);
    });
    // The rule is used outside the try block, so here even a ListFormatException fails the test:
    // bad text has to be absorbed by the rule itself.
    AttributeColorRule rule;
    rule.Parse(encoding.Decode(input));
    rule.SetEnabled(true);
    rule.Compile();
    rule.Matches(KwicProperty());
}

TEST(BadInput, ReadersEndInAValueOrAListFormatException) {
    const std::string seeds[] = {
        R"((7 "c" 120 (("a" "" "" "" "N" "" "" 0 1 0 2=D )) (("b" "" "" "" "V" "" "" 16 )) () "bib" ))",
        R"((0 0 morph "x*" (UseRegExp 1) (IgnoreCase 1)) (1 0 pos "(.*" (UseRegExp 1)))",
        R"((3 "name &amp; &lpar;"))",
        "1 000000FF 00e6f0fa (0 0 morph \"a\")",
    };
    const char bytes[] = "()\"&; =*.\\\t\n0123456789-+abEOS\x82\xa0\x93\xfa\xe6\x97\xa5\xff";
    // The fixed seed makes the inputs the same on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (const char* name : {"Shift_JIS", "EUC_JP", "UTF-8"}) {
        const Encoding encoding(name);
        for (int round = 0; round < 3000; ++round) {
            std::string input = seeds[random() % std::size(seeds)];
            const int edits = 1 + static_cast<int>(random() % 6);
            // An erase or a cut at position 0 can leave nothing, and the modulo by the input's
            // size would then divide by zero.
            for (int e = 0; e < edits && !input.empty(); ++e) {
                const std::size_t at = random() % input.size();
                switch (random() % 4) {
                    case 0: input.erase(at, 1 + random() % 8); break;
                    // The last element of the array is the literal's terminating NUL, which the
                    // subtraction keeps out of the choice.
                    case 1: input.insert(at, 1, bytes[random() % (sizeof bytes - 1)]); break;
                    case 2: input[at] = static_cast<char>(random()); break;
                    default: input.resize(at); break;
                }
            }
            ReadEverything(input, encoding);
        }
        for (int round = 0; round < 500; ++round) {
            std::string input(random() % 64, '\0');
            for (char& c : input) c = bytes[random() % (sizeof bytes - 1)];
            ReadEverything(input, encoding);
        }
    }
}

}  // namespace
}  // namespace engine
