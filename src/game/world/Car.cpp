/*
 * Assembles the car object and folds two independent holds, the clock's and the traffic's, into
 * one animator speed. The animation drives the car, and its events come back through the four
 * direction methods into ShowDirection, which changes picture, mirroring and hit area together.
 * Awake caches the components and measures the route; Travelled then turns animation time into the
 * distance the traffic steers by.
 */
#include "game/world/Car.h"

#include <algorithm>
#include <vector>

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
        // Awake measures this route, so it must be set before the car wakes.
        car->route_ = def.route;
        car->hitAreaSize_ = def.hitAreaSize;
        // Runs in step with the names below: entry i of one belongs to entry i of the other.
        engine::GameObject** areas[] = {&car->leftBottomCollider, &car->leftTopCollider,
                                        &car->rightBottomCollider, &car->rightTopCollider};
        const char* names[] = {"leftBottom", "leftTop", "rightBottom", "rightTop"};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* area = root->CreateChild(names[i]);
            area->SetTag(TAG_CAR);
            engine::BoxColliderDef box;
            // With the default 1.3 by 0.7 the box reaches 0.65 to either side of the pivot and
            // from 0 to 0.7 above it. CarLanes::IsClear counts on this same shape.
            box.size = def.hitAreaSize;
            box.offset = {0, def.hitAreaSize.y * 0.5f};  // the car stands on its pivot
            box.isTrigger = true;
            area->AddComponent<engine::BoxCollider>(box);
            // Only the left-bottom area starts active, in keeping with the picture set below, so
            // the two agree before the first direction event.
            area->SetActive(i == 0);
            *areas[i] = area;
        }
        if (auto* sprite = root->GetComponent<engine::SpriteRenderer>())
            sprite->SetPicture(car->leftBottomSprite);
        return root;
    };
}

void Car::Awake() {
    routeLength_ = 0;
    std::vector<engine::Vec2> points = route_.points;
    // The closing leg counts too, as it does in CarRoute::Build: a closed 4 by 3 rectangle
    // measures 14, not 11.
    if (route_.closed && !points.empty()) points.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i)
        routeLength_ += engine::Vec2::Distance(points[i], points[i + 1]);
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    if (!animator_) return;
    // The four event names must match the ones CarRoute::DirectionEvent returns, or the car would
    // drive on without turning.
    animator_->RegisterEvent("UpdateLeftBottom",
                             [this](const engine::AnimationEvent&) { UpdateLeftBottom(); });
    animator_->RegisterEvent("UpdateLeftTop", [this](const engine::AnimationEvent&) { UpdateLeftTop(); });
    animator_->RegisterEvent("UpdateRightBottom",
                             [this](const engine::AnimationEvent&) { UpdateRightBottom(); });
    animator_->RegisterEvent("UpdateRightTop", [this](const engine::AnimationEvent&) { UpdateRightTop(); });
    ApplySpeed();
}

void Car::ShowDirection(const std::shared_ptr<engine::Picture>& picture, bool mirrored,
                        engine::GameObject* collider) {
    // All four go off first, whichever was on, so no earlier direction's hit area stays behind and
    // a repeated event does no harm.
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
    running_ = active;
    ApplySpeed();
}

void Car::SetYield(bool yield) {
    // The traffic calls this every frame; the animator is touched only when the answer changes.
    if (yield == yielding_) return;
    yielding_ = yield;
    ApplySpeed();
}

void Car::ApplySpeed() {
    // Both holds must be lifted before the car moves: one let go at a crossing while the clock is
    // stopped stays at speed 0.
    if (animator_) animator_->SetSpeed(running_ && !yielding_ ? 1.0f : 0.0f);
}

float Car::Travelled() const {
    if (!animator_ || route_.speed <= 0) return 0;
    // Works because CarRoute::Build times the legs by this same speed: 2 s into a pass at speed 3
    // is 6 units. During waitAtEnd the time runs on past the last leg, and the minimum holds the
    // result at the route's length.
    return std::min(animator_->stateTime() * route_.speed, routeLength_);
}

void Car::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(TAG_PLAYER)) WorldSound::PlaySingle(carSoundFileName);
}

}  // namespace game
