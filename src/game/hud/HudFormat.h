#pragma once
// The number formats of the play display and the sleep screen, in one place so every window writes
// a value the same way.
#include <string>
#include <string_view>

namespace game {

class HudFormat {
  public:
    // "{0}/{1}": the current value truncated toward zero, then the total as a decimal without
    // trailing zeros (57.9 of 100 -> "57/100", 3 of 102.5 -> "3/102.5"). Non-finite values count as 0.
    static std::string CurrentOfTotal(float current, float total);
    // "+#;-#;0": a plus sign on positive numbers, a minus on negative ones, zero as "0".
    static std::string Signed(int value);
    // "D-{0}" with the days left, or with "DAY" on the last day.
    static std::string DayCounter(std::string_view day);
    // `text` with every occurrence of `placeholder` replaced by `value` (an empty placeholder
    // replaces nothing).
    static std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);
    // `current` / `total` clamped to [0, 1]; 0 when the total is not above 0.
    static float Fraction(float current, float total);
};

}  // namespace game
