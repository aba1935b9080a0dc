#pragma once
// The players' reading settings, stored as plain values beside the others and read where the line
// windows type (the conversations and the cut-scenes), so a change shows from the next character on:
//   - text speed, a step from very slow to instant; the middle step types at the window's own pace;
//   - text size, 100, 125 or 150 per cent of the line's own size, shrunk back (never below 100 %)
//     until the whole line fits its box, so no language's longest line is cut off.
#include <string>

#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace game {

class TextSettings {
  public:
    static constexpr int SPEED_STEPS = 5;   // 0 very slow .. 3 fast, 4 instant
    static constexpr int SPEED_NORMAL = 2;  // unwritten: the windows' own pace
    static constexpr int SPEED_INSTANT = SPEED_STEPS - 1;
    static constexpr int SIZES[] = {100, 125, 150};  // per cent
    static constexpr int SIZE_COUNT = 3;

    // The stored step, clamped to the steps.
    static int Speed();
    // The pause after each typed character, for a window whose own pause is `normalInterval`
    // seconds; 0 at the instant step (the whole line shows at once).
    static float TypingInterval(float normalInterval);
    static bool Instant() { return Speed() == SPEED_INSTANT; }

    // The stored size, one of SIZES (100 for anything else).
    static int SizePercent();
    // Index of a size in SIZES (0 for anything else).
    static int SizeIndex(int percent);

    // Sets `text`'s font size to the stored share of `baseSize`, less where `whole` would not fit the
    // text's laid-out box at that size. False when the box has not been laid out yet (the size is
    // then the stored share, unchecked): call again once it has.
    static bool Fit(engine::ui::Text& text, float baseSize, const std::string& whole);

    // Types `whole` into `text` (emptied by the caller) one code point per step, pausing
    // TypingInterval(`normalInterval`) of real time after each, read anew at every step; the rest shows
    // at once at the instant step. `text` must outlive the routine: the window that owns both runs it.
    static engine::Routine TypeOut(engine::ui::Text& text, std::string whole, float normalInterval);
};

}  // namespace game
