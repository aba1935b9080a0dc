#pragma once
// The interactive objects the cat's contact area touches now, in the order the contacts began.
// Entries are handles: a collider destroyed without an exit (an item eaten, a character sent home)
// drops out by itself and is never mistaken for a newer collider made at its address.
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Collider;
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
    // No touched collider is still alive.
    bool empty() const;
    // The touched colliders still alive, in contact order.
    std::vector<engine::Collider*> list() const;

    // Drops every collider that no longer takes part in the physics world (hidden, disabled or
    // destroyed): such contacts end without an exit.
    void DropLeftWorld();
    // For the interaction button: drops every collider whose object is hidden, then picks the first
    // food item when several remain, or else the first; null when none remains.
    engine::Collider* ChooseForInteraction();

  private:
    // Dead entries are dropped on every change; readers skip the ones that died since.
    void DropDead();
    std::vector<engine::Handle<engine::Collider>> list_;
};

}  // namespace game
