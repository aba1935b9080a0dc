/*
 * Moves a sprite over a diamond-shaped patch of ground, by the input axes or else towards the last
 * tapped point. Awake looks up the systems and the sprite once, and later code checks each for
 * null before using it. Update picks a step, turns the sprite and clamps the new position. While
 * enabled, the object also reports its state to the automation system.
 */
#include "game/demo/DemoCat.h"

#include <algorithm>

#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using engine::Vec2;

// With radius 1, (4, 0) becomes i = 2, j = -2, is clamped to 1 and -1, and comes back as (2, 0).
Vec2 DemoCat::ClampToGround(Vec2 p, int radius) {
    // Into tile coordinates, where the patch is a plain square, and back.
    float i = (p.x + 2 * p.y) / 2, j = (2 * p.y - p.x) / 2;
    float r = float(radius);
    i = std::clamp(i, -r, r);
    j = std::clamp(j, -r, r);
    return {i - j, (i + j) / 2};
}

bool DemoCat::facingRight() const {
    return sprite_ && sprite_->flipX;
}

void DemoCat::Awake() {
    input_ = runtime().GetSystem<engine::Input>();
    render_ = runtime().GetSystem<engine::RenderSystem>();
    automation_ = runtime().GetSystem<engine::Automation>();
    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void DemoCat::OnEnable() {
    if (!automation_) return;
    // The callback captures `this`, so OnDisable has to remove it before the object goes away.
    automation_->SetStateMember("demo", [this] {
        Vec2 p = gameObject()->position().xy();
        // "walking" covers a tapped target only: it is false while the axes steer.
        nlohmann::json cat = {
            {"x", p.x}, {"y", p.y}, {"facingRight", facingRight()}, {"walking", hasTarget_}};
        if (hasTarget_) cat["target"] = {target_.x, target_.y};
        return nlohmann::json{{"cat", cat}};
    });
}

void DemoCat::OnDisable() {
    if (automation_) automation_->RemoveStateMember("demo");
}

void DemoCat::Update() {
    if (!input_) return;
    const float dt = engine::Time::deltaTime();
    Vec2 pos = gameObject()->position().xy();
    Vec2 move;

    Vec2 axes = input_->axes();
    if (axes.LengthSquared() > 0) {
        hasTarget_ = false;  // steering takes over from a tap
        move = axes * (moveSpeed * dt);
    } else {
        if (input_->pointerPressed() && !input_->IsPointerOverWidget() && render_) {
            if (engine::Camera* cam = render_->mainCamera()) {
                // Clamped here as well as after the step: a target off the patch could never be
                // reached, and the walk would never end.
                target_ = ClampToGround(cam->ScreenToWorld(input_->pointerPosition(), render_->screenSize()),
                                        groundRadius);
                hasTarget_ = true;
            }
        }
        if (hasTarget_) {
            Vec2 to = target_ - pos;
            float dist = to.Length();
            float step = moveSpeed * dt;
            // Lands exactly on the target instead of overshooting: at speed 3 and 0.02 s a step is
            // 0.06, so a remaining 0.05 is taken whole. It also catches a distance of 0 before the
            // division below.
            if (dist <= step) {
                move = to;
                hasTarget_ = false;
            } else {
                move = to * (step / dist);
            }
        }
    }

    if (move.LengthSquared() == 0) return;
    // Only a clear sideways step turns the cat, so walking straight up or down keeps its facing.
    if (sprite_ && std::abs(move.x) > 1e-4f) sprite_->flipX = move.x > 0;
    Vec2 next = ClampToGround(pos + move, groundRadius);
    // Only x and y change; z is carried over from the current position.
    engine::Vec3 p = gameObject()->position();
    gameObject()->SetPosition({next.x, next.y, p.z});
}

}  // namespace game
