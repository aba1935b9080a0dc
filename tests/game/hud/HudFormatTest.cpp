/*
 * Checks the text and bar arithmetic behind the display with plain values and no window running.
 * Numbers go in, and a string to show or a fraction from 0 to 1 comes out. Much of it covers
 * awkward input, since NaN, negative, oversized and zero-total values must still give something
 * fit for the screen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/hud/HudFormat.h"

namespace hudtest {
namespace {

using game::HudFormat;

// The negative case, -0.5, must come out as 0 with no minus sign left over from truncating.
TEST(HudFormat, CurrentOfTotalTruncatesTheValueAndWritesTheTotalWithoutTrailingZeros) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float current, total;
        const char* shown;
    } cases[] = {
        {57.9f, 100, "57/100"},      {0.99f, 100, "0/100"}, {100, 100, "100/100"}, {3, 102.5f, "3/102.5"},
        {12, 1000000, "12/1000000"}, {-0.5f, 100, "0/100"}, {nan, 100, "0/100"},   {5, 0, "5/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HudFormat::CurrentOfTotal(c.current, c.total), c.shown) << c.current << " of " << c.total;
}

TEST(HudFormat, SignedNumbersShowPlusOnGainsAndABareZero) {
    EXPECT_EQ(HudFormat::Signed(0), "0");
    EXPECT_EQ(HudFormat::Signed(-10), "-10");
    EXPECT_EQ(HudFormat::Signed(30), "+30");
}

TEST(HudFormat, DayCounterAndPlaceholders) {
    EXPECT_EQ(HudFormat::DayCounter("9"), "D-9");
    EXPECT_EQ(HudFormat::DayCounter("DAY"), "D-DAY");
    EXPECT_EQ(HudFormat::ReplaceAll("%DAY% of %DAY%", "%DAY%", "3"), "3 of 3");
    // A name that holds the placeholder itself is put in once, not expanded again.
    EXPECT_EQ(HudFormat::ReplaceAll("eat %ITEM%?", "%ITEM%", "a %ITEM% b"), "eat a %ITEM% b?");
    // An empty placeholder matches at every position, so the text must come back unchanged.
    EXPECT_EQ(HudFormat::ReplaceAll("no placeholder", "", "x"), "no placeholder");
}

TEST(HudFormat, FractionStaysOnTheBar) {
    EXPECT_FLOAT_EQ(HudFormat::Fraction(57.9f, 100), 0.579f);
    EXPECT_EQ(HudFormat::Fraction(120, 100), 1);
    EXPECT_EQ(HudFormat::Fraction(-5, 100), 0);
    EXPECT_EQ(HudFormat::Fraction(5, 0), 0) << "a zero total must not put NaN into a bar";
}

}  // namespace
}  // namespace hudtest
