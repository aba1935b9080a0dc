#pragma once
// Who holds the day clock stopped. A window that stops the clock holds it until it closes, whatever
// opens above it: the clock (and the cat with it) runs again only when no holder is left.
//
// There are two holders, because the windows that stop the clock come from two places that never
// hear of each other:
//   - Town: what the cat meets in the town (a conversation, the save point's pop-up, the upgrade
//     character's talk, the steal and eat questions) and the coming of night. All of them stop and
//     start through WorldManager::StopTime / StartTime, and, as always, any StartTime lets go.
//   - Display: the windows the in-game display opens (pause, settings, the character list). They are
//     modal, so one at most is open.
// While the town holds the clock the display's buttons take no press, so in play the display never
// opens over a town window; the display's own hold is what keeps the clock stopped if a start comes
// from below while one of its windows is up (the night arriving under the pause window).
#include <array>
#include <cstddef>

namespace game {

class ClockHolds {
  public:
    enum class Holder { Town, Display };

    void Hold(Holder holder) { held_[Index(holder)] = true; }
    void Release(Holder holder) { held_[Index(holder)] = false; }
    bool IsHeld() const { return held_[0] || held_[1]; }
    bool IsHeldBy(Holder holder) const { return held_[Index(holder)]; }
    // A new morning: nothing of yesterday still holds (a day can end with a hold never let go, by the
    // save point's sleep or the pause window's title button).
    void Clear() { held_ = {}; }

  private:
    static size_t Index(Holder holder) { return static_cast<size_t>(holder); }
    std::array<bool, 2> held_{};
};

}  // namespace game
