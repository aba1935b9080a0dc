#pragma once
// The interactive objects the cat's contact area touches now, in the order the contacts began.
// Colliders are not owned; one that is destroyed must be removed first (its contact ends with it).
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class PhysicsWorld;
}  // namespace engine

namespace game {

class TouchedObjects {
  public:
    // Tags kept in the list; every other contact is handled when it begins and forgotten.
    static bool IsInteractiveTag(std::string_view tag);

    void Add(engine::Collider* c);  // once; a repeat is ignored
    void Remove(engine::Collider* c);
    bool Contains(const engine::Collider* c) const;
    void Clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }
    const std::vector<engine::Collider*>& list() const { return list_; }

    // Drops every collider that no longer takes part in `physics` (hidden, disabled or destroyed):
    // such contacts end without an exit, and a destroyed one must not be touched again.
    void DropLeftWorld(const engine::PhysicsWorld& physics);
    // For the interaction button: drops every collider whose object is hidden, then picks the first
    // food item when several remain, or else the first; null when none remains.
    engine::Collider* ChooseForInteraction();

  private:
    std::vector<engine::Collider*> list_;
};

}  // namespace game
