/*
 * Builds the sleeping place as a sprite with a trigger box and lets its picture be swapped later
 * through the renderer that Awake looks up.
 */
#include "game/world/SavePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::Prefab SavePoint::Template() {
    return [](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("SavePoint", parent);
        root->SetTag(TAG);
        root->AddComponent<engine::SpriteRenderer>();
        engine::BoxColliderDef box;
        box.isTrigger = true;
        root->AddComponent<engine::BoxCollider>(box);
        root->AddComponent<SavePoint>();
        return root;
    };
}

void SavePoint::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
}

// Has an effect only after Awake has found the renderer; a picture given earlier is dropped, not
// kept for later.
void SavePoint::SetSprite(std::shared_ptr<engine::Picture> sprite) {
    if (sprite_) sprite_->SetPicture(std::move(sprite));
}

}  // namespace game
