/*
 * Pins the text form of a result filter in both directions: one table turns filters into text, the
 * other reads whole and broken texts back. The two are not exact inverses, so each has its own
 * expectations.
 */
#include <gtest/gtest.h>

#include "zenko/conditions/ResultsetFilter.h"

namespace zenko {
namespace {

// The fourth number picks the form: 0 writes B, 1 writes E, 2 writes R, and 7 writes nothing. A
// maximum of -3 gives "0" even with form 1.
TEST(ResultsetFilter, TextForms) {
    struct Case {
        ResultsetFilter filter;
        const char* text;
    };
    const Case cases[] = {
        {{}, "B0:0"},
        {{10, 5, 5, 0}, "B10:5"},  // a range that ends before it starts is open
        {{10, 5, 20, 0}, "B10:5:20"},
        {{10, 5, -1, 0}, "B10:5"},
        {{-3, 5, 20, 1}, "0"},
        {{25, 0, 0, 1}, "E25"},
        {{10, 3, 9, 2}, "R10"},
        {{10, 0, 0, 7}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.filter.ToText(), c.text) << c.text;
}

// Reading stops at the first part that is no number and keeps the rest at zero: "R7:x:9" gives 7
// and drops the 9. The unknown letter X reads as form 0.
TEST(ResultsetFilter, ReadsAsFarAsTheTextGoes) {
    struct Case {
        const char* text;
        ResultsetFilter filter;
    };
    const Case cases[] = {
        {"B10:5:20", {10, 5, 20, 0}},
        {"E25", {25, 0, 0, 1}},
        {"R7:x:9", {7, 0, 0, 2}},
        {"0", {}},  // a negative maximum's text comes back as "all"
        {"X3:4", {3, 4, 0, 0}},
        {"B-2:+4", {-2, 4, 0, 0}},
        {"", {}},
        {"B99999999999:1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultsetFilter::FromText(c.text), c.filter) << c.text;
    EXPECT_EQ(ResultsetFilter::FromText(ResultsetFilter{-1, 0, 0, 0}.ToText()).ToText(), "B0:0");
}

}  // namespace
}  // namespace zenko
