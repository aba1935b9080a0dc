// Plural forms by language, and the plural groups of texts.
#include <gtest/gtest.h>

#include <limits>

#include "game/data/PluralText.h"

namespace game {
namespace {

// Writes the form chosen for each number as one line separated by spaces, so that a whole language
// can be compared with a single string.
std::string Forms(std::string_view language, std::initializer_list<long long> numbers) {
    const PluralRule rule = PluralRule::ForLanguage(language);
    std::string out;
    for (long long n : numbers) {
        if (!out.empty()) out += ' ';
        out += std::string(PluralRule::Name(rule.Select(n)));
    }
    return out;
}

// ForLanguage takes a bare code or a file name: ru.json sorts like ru, and jp.json like ja.
TEST(PluralRule, EachLanguageSortsNumbersIntoItsForms) {
    // The numbers are picked to separate the rules. In Russian 21 and 101 end in 1 and take one,
    // but 11 and 111 take many; 2 and 22 take few, but 12 takes many. Zero sets French and
    // Portuguese apart from English, and 1000000 reaches the many form of Spanish, French and
    // Portuguese.
    const std::initializer_list<long long> numbers = {0,  1,  2,  3,  4,   5,   11,     12,
                                                      14, 21, 22, 25, 101, 111, 1000000};
    struct Case {
        const char* language;
        const char* forms;
    } cases[] = {
        {"ko", "other other other other other other other other other other other other other other other"},
        {"ja", "other other other other other other other other other other other other other other other"},
        {"jp.json",
         "other other other other other other other other other other other other other other other"},
        {"en", "other one other other other other other other other other other other other other other"},
        {"es", "other one other other other other other other other other other other other other many"},
        {"pt", "one one other other other other other other other other other other other other many"},
        {"fr", "one one other other other other other other other other other other other other many"},
        {"ru", "many one few few few many many many many one few many one many many"},
        {"ru.json", "many one few few few many many many many one few many one many many"},
        {"de", "other one other other other other other other other other other other other other other"},
    };
    for (const Case& c : cases) EXPECT_EQ(Forms(c.language, numbers), c.forms) << c.language;
    // A count below zero reads as its size; the most negative number does not overflow.
    EXPECT_EQ(Forms("ru", {-1, -3, -11, std::numeric_limits<long long>::min()}), "one few many many");
}

// Choose replaces a group with the words of one form but does not fill in the number: %DAY% is
// still in the result.
TEST(PluralText, ChoosesTheFormOfTheNumberAndLeavesTheRest) {
    const PluralRule en = PluralRule::ForLanguage("en"), ru = PluralRule::ForLanguage("ru");
    const std::string day = "{%DAY%, plural, one {%DAY% day} other {%DAY% days}} left";
    EXPECT_EQ(PluralText::Choose(day, "%DAY%", 1, en), "%DAY% day left");
    EXPECT_EQ(PluralText::Choose(day, "%DAY%", 2, en), "%DAY% days left");
    // Another selector's group and an ordinary placeholder stay; a missing form falls back on other.
    const std::string two = "{0} {N, plural, one {cat} other {cats}} and {%DAY%,plural,other{{0} days}}";
    EXPECT_EQ(PluralText::Choose(two, "%DAY%", 1, en),
              "{0} {N, plural, one {cat} other {cats}} and {0} days");
    EXPECT_EQ(PluralText::Choose(two, "N", 1, en), "{0} cat and {%DAY%,plural,other{{0} days}}");
    const std::string dni = "{D, plural, one {день} few {дня} many {дней} other {дня}}";
    EXPECT_EQ(PluralText::Choose(dni, "D", 11, ru), "дней");
    // 23 ends in 3 and is not in the teens, so it takes few, while 11 above takes many.
    EXPECT_EQ(PluralText::Choose(dni, "D", 23, ru), "дня");
    // Without any group, or with a broken one, the text is as written.
    EXPECT_EQ(PluralText::Choose("%DAY%일 남았어요", "%DAY%", 1, en), "%DAY%일 남았어요");
    EXPECT_EQ(PluralText::Choose("{D, plural, one {x} other {y}", "D", 1, en),
              "{D, plural, one {x} other {y}");
}

// Check is stricter than Choose: a form the language needs but the group lacks is reported here,
// though Choose would quietly use other. An empty list means no fault. A faulty group in these
// cases yields a single message: the one with no forms is not also said to lack other. Plain
// placeholders such as {0} are not groups and are passed over.
TEST(PluralText, CheckNamesEachFaultForTheLanguage) {
    struct Case {
        const char* language;
        const char* text;
        std::vector<std::string> faults;
    } cases[] = {
        {"en", "{D, plural, one {a} other {b}}", {}},
        {"ko", "{D, plural, other {b}} and {0}", {}},
        {"es", "{D, plural, one {a} many {b} other {c}}", {}},
        {"en", "no groups {0} at {all}", {}},
        {"en", "{D, plural, one {a}}", {"the plural group of D: the \"other\" form is missing"}},
        {"ru",
         "{D, plural, one {a} many {b} other {c}}",
         {"the plural group of D: the \"few\" form is missing"}},
        {"en",
         "{D, plural, one {a} few {b} other {c}}",
         {"the plural group of D: this language has no \"few\" form"}},
        {"ja",
         "{D, plural, one {a} other {c}}",
         {"the plural group of D: this language has no \"one\" form"}},
        {"fr",
         "{D, plural, one {a} lots {b} other {c}}",
         {"the plural group of D: \"lots\" is not a plural form (zero, one, two, few, many, other)"}},
        {"en",
         "{D, plural, one {a} one {b} other {c}}",
         {"the plural group of D: the form \"one\" is given twice"}},
        {"en", "{D, plural, one {a} other {c}", {"the plural group of D does not close"}},
        {"en",
         "{D, plural, one a other {c}}",
         {"the plural group of D: the form \"one\" is not followed by its words in braces"}},
        {"en", "{D, plural, }", {"the plural group of D has no forms"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralText::Check(c.text, PluralRule::ForLanguage(c.language)), c.faults)
            << c.language << " " << c.text;
}

}  // namespace
}  // namespace game
