/*
 * Keeps the cat's interactive contacts as handles in the order they were added. Changes prune dead
 * handles first, while the const readers can only skip them. DropLeftWorld and
 * ChooseForInteraction prune by stricter tests, for contacts that ended without a Remove.
 */
#include "game/player/TouchedObjects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerTags.h"

namespace game {

using ColliderHandle = engine::Handle<engine::Collider>;

bool TouchedObjects::IsInteractiveTag(std::string_view tag) {
    return tag == PlayerTags::TAG_SPECIAL_ITEM || tag == PlayerTags::TAG_ITEM ||
           tag == PlayerTags::TAG_SAVE_POINT || tag == PlayerTags::TAG_NPC ||
           tag == PlayerTags::TAG_ITEM_SUPPLIER || tag == PlayerTags::TAG_SAVE_POINT_UPGRADE_NPC;
}

void TouchedObjects::DropDead() {
    std::erase_if(list_, [](const ColliderHandle& h) { return !h; });
}

void TouchedObjects::Add(engine::Collider* c) {
    DropDead();
    ColliderHandle h(c);
    // A null collider makes an empty handle and is not added.
    if (h && !Contains(c)) list_.push_back(h);
}

void TouchedObjects::Remove(engine::Collider* c) {
    DropDead();
    std::erase(list_, ColliderHandle(c));
}

bool TouchedObjects::Contains(const engine::Collider* c) const {
    const engine::Handle<const engine::Collider> h(c);
    // Without the test of h, a null argument could match an entry whose collider has died.
    return h && std::find(list_.begin(), list_.end(), h) != list_.end();
}

bool TouchedObjects::empty() const {
    return std::none_of(list_.begin(), list_.end(), [](const ColliderHandle& h) { return bool(h); });
}

std::vector<engine::Collider*> TouchedObjects::list() const {
    std::vector<engine::Collider*> live;
    live.reserve(list_.size());
    for (const ColliderHandle& h : list_)
        if (engine::Collider* c = h.Get()) live.push_back(c);
    return live;
}

void TouchedObjects::DropLeftWorld() {
    std::erase_if(list_, [](const ColliderHandle& h) { return !h || !h->inWorld(); });
}

engine::Collider* TouchedObjects::ChooseForInteraction() {
    // This removes entries for good: an object hidden now and shown later is offered again only
    // after another Add. The handle is tested first because the object is reached through it.
    std::erase_if(list_, [](const ColliderHandle& h) { return !h || !h->gameObject()->activeInHierarchy(); });
    if (list_.empty()) return nullptr;
    if (list_.size() > 1) {
        for (const ColliderHandle& h : list_)
            if (h->gameObject()->CompareTag(PlayerTags::TAG_ITEM)) return h.Get();
    }
    return list_.front().Get();
}

}  // namespace game
