#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Dictionary.h"
#include "game/data/LevelKeyedChoice.h"

using game::Dictionary;
using game::LevelKeyedChoice;

namespace {

// Index whose value at each level is "L<level>", added in the given (data) order.
Dictionary<int, std::string> Levels(const std::vector<int>& levels) {
    Dictionary<int, std::string> d;
    for (int l : levels) d.Add(l, "L" + std::to_string(l));
    return d;
}

struct Case {
    std::vector<int> levels;  // data order
    int likeLevel;
    const char* expected;  // nullptr: no entry
};

}  // namespace

TEST(LevelKeyedChoice, FirstEntryAtOrAboveTheLevelElseTheLast) {
    const Case cases[] = {
        {{1, 3, 5}, 1, "L1"},  // exact, first
        {{1, 3, 5}, 3, "L3"},  // exact, middle
        {{1, 3, 5}, 5, "L5"},  // exact, last
        {{1, 3, 5}, 2, "L3"},  // between levels: the next level up serves
        {{1, 3, 5}, 4, "L5"},
        {{1, 3, 5}, 0, "L1"},  // below the first
        {{1, 3, 5}, -7, "L1"},
        {{1, 3, 5}, 6, "L5"},  // above the last
        {{1, 3, 5}, 100, "L5"},
        {{2}, 0, "L2"},  // a single entry serves every level
        {{2}, 9, "L2"},
        // Data order rules, not numeric order: the walk takes the first at-or-above entry it meets,
        // and past every level the last one listed.
        {{5, 1}, 0, "L5"},
        {{5, 1}, 3, "L5"},
        {{5, 1}, 6, "L1"},
        {{}, 0, nullptr},  // an empty index has nothing to give
    };
    for (const Case& c : cases) {
        Dictionary<int, std::string> index = Levels(c.levels);
        const std::string* got = LevelKeyedChoice(index, c.likeLevel);
        SCOPED_TRACE(::testing::Message()
                     << "levels " << ::testing::PrintToString(c.levels) << ", like level " << c.likeLevel);
        if (c.expected == nullptr) {
            EXPECT_EQ(got, nullptr);
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(*got, c.expected);
        }
    }
}
