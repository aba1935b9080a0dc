/*
 * Builds an item lying in the world, gives it a picture and a place, and hands over its id when it
 * is taken. The prefab makes the object inactive with a sprite and two boxes; Awake looks these up
 * and Init fills them in, so Awake has to run before Init.
 */
#include "game/world/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/world/WorldPictures.h"
#include "game/world/WorldSound.h"

namespace game {

namespace {
constexpr float BODY_SCALE = 1.5f;     // the tappable body is a little larger than the picture
constexpr float TRIGGER_SCALE = 3.0f;  // so the cat can take it from beside it
}  // namespace

engine::Prefab Item::Template(std::string soundFileName) {
    return [soundFileName](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("Item", parent);
        root->SetTag(TAG);
        root->AddComponent<engine::SpriteRenderer>();
        engine::BoxColliderDef box;
        box.isTrigger = true;
        root->AddComponent<engine::BoxCollider>(box);
        // Both boxes start out identical, and only their order tells them apart: Awake takes the
        // first as the body and the second as the trigger.
        root->AddComponent<engine::BoxCollider>(box);
        root->AddComponent<Item>()->soundFileName = soundFileName;
        root->SetActive(false);
        return root;
    };
}

void Item::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    auto boxes = gameObject()->GetComponents<engine::BoxCollider>();
    // A box assigned beforehand is kept.
    if (!bodyBox && !boxes.empty()) bodyBox = boxes[0];
    if (!triggerBox && boxes.size() > 1) triggerBox = boxes[1];
}

void Item::Init(const std::string& itemId, engine::Vec2 position, bool active) {
    id_ = itemId;
    if (sprite_ && GameData::instance) {
        const ItemItem* record = GameData::instance->ItemDic().Find(itemId);
        // An id without a record sets a null picture, yet id_ still holds that id.
        sprite_->SetPicture(record ? WorldPictures::Find(record->spriteFileName) : nullptr);
    }
    // Read after the picture is set, because both boxes follow its size: bounds of 0.4 by 0.6 give
    // a body of 0.6 by 0.9 and a trigger of 1.2 by 1.8.
    const engine::Rect b = sprite_ ? sprite_->bounds() : engine::Rect{};
    if (bodyBox) bodyBox->SetSize({BODY_SCALE * b.w, BODY_SCALE * b.h});
    if (triggerBox) triggerBox->SetSize({TRIGGER_SCALE * b.w, TRIGGER_SCALE * b.h});
    gameObject()->SetPosition({position.x, position.y, 0.0f});
    gameObject()->SetActive(active);
}

// More than a getter: each call plays the sound and hides the object, so call it only when the
// item is taken.
std::string Item::GetId() {
    WorldSound::PlaySingle(soundFileName);
    gameObject()->SetActive(false);
    return id_;
}

}  // namespace game
