#pragma once
// The table that tells a handle whether its target still lives. Every GameObject and Component takes
// a slot when it is made and gives it back when the runtime destroys it; a slot given back moves on to
// its next generation, so an id taken before names nothing from then on, even when the same slot (or
// the same address) is given to a newer object.
//
// One table for the whole process, not one per Runtime: a handle kept past its runtime (a test's
// local, a fixture torn down first) still answers "gone" instead of reading a freed table. The game
// runs on one thread; so does the table.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A slot and the generation it had when taken. The empty id (generation 0) never names anything.
struct HandleId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

class HandleSlots {
  public:
    // A fresh id, live until released.
    static HandleId Take();
    // Gives the slot back and empties `id`; releasing the empty id does nothing.
    static void Release(HandleId& id);
    // True while `id` was taken and not yet released. O(1).
    static bool Live(HandleId id) { return id.generation != 0 && generations_[id.slot] == id.generation; }
    // Slots taken and not released (tests).
    static size_t liveCount() { return generations_.size() - free_.size(); }

  private:
    static std::vector<uint32_t> generations_;  // per slot: the generation of its current holder
    static std::vector<uint32_t> free_;         // slots given back, reused last-in first-out
};

}  // namespace engine
