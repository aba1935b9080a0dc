#include "game/world/Car.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/WorldPictures.h"
#include "game/world/WorldSound.h"

namespace game {

engine::Prefab Car::Template(CarDef def) {
    return [def](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("Car", parent);
        root->AddComponent<engine::SpriteRenderer>();
        auto* animator = root->AddComponent<engine::Animator>(def.driving);
        animator->SetPictureResolver(WorldPictures::Resolver());
        engine::CircleColliderDef near;
        near.radius = def.proximityRadius;
        near.isTrigger = true;
        root->AddComponent<engine::CircleCollider>(near);
        Car* car = root->AddComponent<Car>();
        car->leftBottomSprite = WorldPictures::Find(def.leftBottomSpriteFileName);
        car->rightTopSprite = WorldPictures::Find(def.rightTopSpriteFileName);
        car->carSoundFileName = def.carSoundFileName;
        engine::GameObject** areas[] = {&car->leftBottomCollider, &car->leftTopCollider,
                                        &car->rightBottomCollider, &car->rightTopCollider};
        const char* names[] = {"leftBottom", "leftTop", "rightBottom", "rightTop"};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* area = root->CreateChild(names[i]);
            area->SetTag(TAG_CAR);
            engine::BoxColliderDef box;
            box.size = def.hitAreaSize;
            box.offset = {0, def.hitAreaSize.y * 0.5f};  // the car stands on its pivot
            box.isTrigger = true;
            area->AddComponent<engine::BoxCollider>(box);
            area->SetActive(i == 0);
            *areas[i] = area;
        }
        if (auto* sprite = root->GetComponent<engine::SpriteRenderer>())
            sprite->SetPicture(car->leftBottomSprite);
        return root;
    };
}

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
