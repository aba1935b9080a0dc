/*
 * Pins down the promises of a keyed container: entries iterate in the order they were added, a
 * repeated key is refused, and a copy is independent of its source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Dictionary.h"

using game::Dictionary;

TEST(Dictionary, KeepsAddOrderAndRefusesARepeatedKey) {
    Dictionary<int, std::string> d;
    EXPECT_TRUE(d.Add(5, "five"));
    EXPECT_TRUE(d.Add(1, "one"));
    EXPECT_TRUE(d.Add(3, "three"));
    EXPECT_FALSE(d.Add(1, "uno"));  // the first value stays

    std::vector<int> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(d.Count(), 3);
    ASSERT_NE(d.Find(1), nullptr);
    EXPECT_EQ(*d.Find(1), "one");
    EXPECT_EQ(d.Find(2), nullptr);
    EXPECT_FALSE(d.ContainsKey(2));
}

TEST(Dictionary, ACopyLooksUpInItsOwnEntries) {
    Dictionary<std::string, int> original;
    original.Add("a", 1);
    Dictionary<std::string, int> copy = original;
    // Emptying and refilling the source changes what a lookup would return if the copy still
    // reached into the source's entries.
    original.Clear();
    original.Add("a", 2);
    ASSERT_NE(copy.Find("a"), nullptr);
    EXPECT_EQ(*copy.Find("a"), 1);
    EXPECT_EQ(*original.Find("a"), 2);
}
