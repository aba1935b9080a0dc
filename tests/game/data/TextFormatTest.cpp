// Composite formats: "{0}" and zero-padded numbers "{0:00}".
#include <gtest/gtest.h>

#include "game/data/TextFormat.h"

namespace game {
namespace {

// A placeholder stays as written when its index has no argument, its brace is not closed or its
// content is no number. Zeros in the pattern set a minimum width: 3 becomes 03, while 123 is not
// cut.
TEST(TextFormat, PlaceholdersArgumentsAndPadding) {
    struct Case {
        const char* pattern;
        std::vector<TextFormat::Arg> args;
        const char* expected;
    } cases[] = {
        {"结束.{0:00} {1}", {3, "Title"}, "结束.03 Title"},
        {"{0:00}", {12}, "12"},
        {"{0:00}", {123}, "123"},
        {"{0:000}|{0}", {7}, "007|7"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        {"{2} stays", {1}, "{2} stays"},
        {"open {0", {1}, "open {0"},
        {"{x}", {1}, "{x}"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, c.args), c.expected) << c.pattern;
}

}  // namespace
}  // namespace game
