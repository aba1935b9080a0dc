#include "game/player/TouchedObjects.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerTags.h"

namespace game {

bool TouchedObjects::IsInteractiveTag(std::string_view tag) {
    return tag == PlayerTags::TAG_SPECIAL_ITEM || tag == PlayerTags::TAG_ITEM ||
           tag == PlayerTags::TAG_SAVE_POINT || tag == PlayerTags::TAG_NPC ||
           tag == PlayerTags::TAG_ITEM_SUPPLIER || tag == PlayerTags::TAG_SAVE_POINT_UPGRADE_NPC;
}

void TouchedObjects::Add(engine::Collider* c) {
    if (!Contains(c)) list_.push_back(c);
}

void TouchedObjects::Remove(engine::Collider* c) {
    std::erase(list_, c);
}

bool TouchedObjects::Contains(const engine::Collider* c) const {
    return std::find(list_.begin(), list_.end(), c) != list_.end();
}

void TouchedObjects::DropLeftWorld(const engine::PhysicsWorld& physics) {
    if (list_.empty()) return;
    // Only addresses are compared: an entry may point at a collider that no longer exists.
    std::unordered_set<const engine::Collider*> live;
    physics.ForEachCollider([&live](engine::Collider& c) { live.insert(&c); });
    std::erase_if(list_, [&live](engine::Collider* c) { return live.count(c) == 0; });
}

engine::Collider* TouchedObjects::ChooseForInteraction() {
    std::erase_if(list_, [](engine::Collider* c) { return !c->gameObject()->activeInHierarchy(); });
    if (list_.empty()) return nullptr;
    if (list_.size() > 1) {
        for (engine::Collider* c : list_)
            if (c->gameObject()->CompareTag(PlayerTags::TAG_ITEM)) return c;
    }
    return list_.front();
}

}  // namespace game
