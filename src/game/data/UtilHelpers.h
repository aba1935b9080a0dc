#pragma once
// The small shared operations of Util that are not about loading: a weighted choice, pools of cloned
// template objects, a vibration that respects the player's switch and a fade of a sprite's opacity.
// Util derives from this class, so callers write Util::Choose, Util::CreatePool and so on.
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "game/data/Dictionary.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class UtilHelpers {
  public:
    // Milliseconds of the one buzz Vibe asks for: the length a phone's default pattern lasts.
    static constexpr int VIBE_MILLISECONDS = 400;

    // An index drawn with probability proportional to its weight, from the runtime's random source.
    // A weight of 0 is never drawn, except as the last index when the draw is exactly 1. -1 for no
    // weights.
    static int Choose(std::span<const int> probs);
    // The same with the uniform number `random01` in [0, 1] given (tests, replays).
    static int Choose(std::span<const int> probs, double random01);

    // `count` clones of `prefab` as scene roots, and the T on each clone's root (null where a clone has
    // none), in creation order.
    template <class T>
    static std::vector<T*> CreatePool(const engine::Prefab& prefab, int count);
    // The same, each clone then made a child of `parent` keeping its own local placement.
    template <class T>
    static std::vector<T*> CreatePool(const engine::Prefab& prefab, int count, engine::GameObject* parent);
    // One clone per identifier of `records`, in the records' order, each a child of `parent` keeping
    // its local placement; the T of each clone under that identifier. The caller initialises them.
    template <class T, class Record>
    static Dictionary<std::string, T*> CreatePool(const engine::Prefab& prefab,
                                                  const Dictionary<std::string, Record>& records,
                                                  engine::GameObject* parent);

    // One buzz of the device, unless vibration is switched off in the settings (on by default).
    static void Vibe();

    // A routine that fades `picture` (not owned; it must outlive the routine) from its opacity now
    // towards `aValue` over `aTime` game seconds, tinting it white. One step per frame; the step that
    // would reach the end is never applied, and an `aTime` shorter than a frame sets the starting
    // opacity once and ends on the next frame.
    static engine::Routine FadeTo(float aValue, float aTime, engine::SpriteRenderer* picture);

  private:
    template <class T>
    static T* CloneUnder(const engine::Prefab& prefab, engine::GameObject* parent);
};

template <class T>
T* UtilHelpers::CloneUnder(const engine::Prefab& prefab, engine::GameObject* parent) {
    engine::Runtime& runtime = parent ? parent->runtime() : engine::Runtime::Current();
    // Cloned as a root first and moved after, so the clone keeps the placement the template gave it
    // and is built exactly as an unparented clone would be.
    engine::GameObject* clone = runtime.Instantiate(prefab, nullptr);
    if (!clone) return nullptr;
    if (parent) clone->SetParent(parent, false);
    return clone->GetComponent<T>();
}

template <class T>
std::vector<T*> UtilHelpers::CreatePool(const engine::Prefab& prefab, int count) {
    return CreatePool<T>(prefab, count, nullptr);
}

template <class T>
std::vector<T*> UtilHelpers::CreatePool(const engine::Prefab& prefab, int count, engine::GameObject* parent) {
    std::vector<T*> pool;
    pool.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (int i = 0; i < count; ++i) pool.push_back(CloneUnder<T>(prefab, parent));
    return pool;
}

template <class T, class Record>
Dictionary<std::string, T*> UtilHelpers::CreatePool(const engine::Prefab& prefab,
                                                    const Dictionary<std::string, Record>& records,
                                                    engine::GameObject* parent) {
    Dictionary<std::string, T*> pool;
    for (const auto& entry : records) pool.Add(entry.first, CloneUnder<T>(prefab, parent));
    return pool;
}

}  // namespace game
