#include "game/world/Car.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/WorldSound.h"

namespace game {

void Car::Awake() {
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    if (!animator_) return;
    animator_->RegisterEvent("UpdateLeftBottom",
                             [this](const engine::AnimationEvent&) { UpdateLeftBottom(); });
    animator_->RegisterEvent("UpdateLeftTop", [this](const engine::AnimationEvent&) { UpdateLeftTop(); });
    animator_->RegisterEvent("UpdateRightBottom",
                             [this](const engine::AnimationEvent&) { UpdateRightBottom(); });
    animator_->RegisterEvent("UpdateRightTop", [this](const engine::AnimationEvent&) { UpdateRightTop(); });
}

void Car::ShowDirection(const std::shared_ptr<engine::Picture>& picture, bool mirrored,
                        engine::GameObject* collider) {
    for (engine::GameObject* c : {leftBottomCollider, leftTopCollider, rightBottomCollider, rightTopCollider})
        if (c) c->SetActive(false);
    if (sprite_) {
        sprite_->SetPicture(picture);
        sprite_->flipX = mirrored;
    }
    if (collider) collider->SetActive(true);
}

// Two pictures cover four directions: the other two are their mirror images.
void Car::UpdateLeftBottom() {
    ShowDirection(leftBottomSprite, false, leftBottomCollider);
}
void Car::UpdateLeftTop() {
    ShowDirection(rightTopSprite, true, leftTopCollider);
}
void Car::UpdateRightBottom() {
    ShowDirection(leftBottomSprite, true, rightBottomCollider);
}
void Car::UpdateRightTop() {
    ShowDirection(rightTopSprite, false, rightTopCollider);
}

void Car::SetActiveAniamtor(bool active) {
    if (animator_) animator_->SetSpeed(active ? 1.0f : 0.0f);
}

void Car::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(TAG_PLAYER)) WorldSound::PlaySingle(carSoundFileName);
}

}  // namespace game
