#pragma once
// Texts that read right for every number they hold. A text gives the variants of its number-bound
// words in a plural group, named after the placeholder the number fills:
//   "{%DAY%, plural, one {%DAY% day left} other {%DAY% days left}}"
//   "{%DAY%, plural, one {Остался %DAY% день} few {Осталось %DAY% дня} many {Осталось %DAY% дней} other
//   {Осталось %DAY% дня}}"
// A group is "{", the selector, ", plural,", then one or more "form {words}" with the forms of
// PluralRule ("zero" ... "other"), and "}". Braces inside the words must pair up. The rest of the text,
// and a group of another selector, is left as written; the caller puts the number in afterwards.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PluralRule.h"

namespace game {

class PluralText {
  public:
    // `text` with each well-formed group of `selector` replaced by the words of the form `n` takes under
    // `rule` (those of "other" when the group lacks that form; the group as written when it lacks both).
    static std::string Choose(std::string_view text, std::string_view selector, long long n,
                              const PluralRule& rule);

    // One line per fault of the text's groups under `rule` (a group that does not close or lacks a
    // form's words, a form the language does not have or names twice, a missing "other" or everyday
    // form); empty when the groups are sound or there are none.
    static std::vector<std::string> Check(std::string_view text, const PluralRule& rule);
};

}  // namespace game
