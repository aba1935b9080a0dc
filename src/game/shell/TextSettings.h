#pragma once
// The players' reading settings, stored as plain values beside the others:
//   - text speed, a step from very slow to instant, read where the line windows type (the
//     conversations and the cut-scenes), so a change shows from the next character on; the middle step
//     types at the window's own pace;
//   - text size, 100, 125 or 150 per cent of every text of the game: the interface's text scale
//     (engine::ui::UiSystem), under which each text is drawn smaller again (never below 100 %) where
//     it would not fit its box, so no language's longest line is cut off.
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Runtime;
}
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

    // Gives every text of `runtime`'s interface the stored size (nothing when it has no interface).
    static void ApplySize(engine::Runtime& runtime);

    // Types `whole` into `text` (emptied by the caller; its fitText set to `whole`, so its size holds
    // while it types) one code point per step, pausing
    // TypingInterval(`normalInterval`) of real time after each, read anew at every step; the rest shows
    // at once at the instant step. `text` must outlive the routine: the window that owns both runs it.
    static engine::Routine TypeOut(engine::ui::Text& text, std::string whole, float normalInterval);
};

}  // namespace game
