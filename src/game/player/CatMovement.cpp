/*
 * Turns a tap path, held keys or a stick into movement and a matching walk pose. Bind comes first,
 * since it stores the cat and looks up the parts and systems used later. Each frame Steer picks
 * the source; for touch the path agent moves the cat and WalkAnimationTouch sets the pose, while
 * for keys and stick FixedStep does the moving. The agent is switched off in those two cases, so
 * that it and FixedStep do not both drive the cat.
 */
#include "game/player/CatMovement.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerTags.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void CatMovement::Bind(engine::GameObject& cat, engine::GameObject* targetObject,
                       engine::CapsuleCollider* contact) {
    cat_ = &cat;
    targetObject_ = targetObject;
    contact_ = contact;
    sprite_ = cat.GetComponent<engine::SpriteRenderer>();
    animator_ = cat.GetComponent<engine::Animator>();
    pathAgent_ = cat.GetComponent<engine::PathAgent>();
    rigidbody_ = cat.GetComponent<engine::Rigidbody>();
    input_ = cat.runtime().GetSystem<engine::Input>();
    render_ = cat.runtime().GetSystem<engine::RenderSystem>();
    if (animator_) {
        isTopParam_ = animator_->ParameterIndex(PlayerTags::IS_TOP);
        isWalkParam_ = animator_->ParameterIndex(PlayerTags::IS_WALK);
    }
}

void CatMovement::SetMoveSpeed(float speed) {
    moveSpeed_ = speed;
    if (pathAgent_) pathAgent_->maxSpeed = speed;
}

void CatMovement::SetControlMode(bool joystick) {
    isJoystick_ = joystick;
    // Cleared directly, because SetKeySteering(false) would also switch the agent on and move the
    // walk target; here the mode alone decides the agent's state.
    isKeySteering_ = false;
    const float size = joystick ? joystickModeColliderSize : touchModeColliderSize;
    if (contact_) contact_->SetSize({size, size});
    if (pathAgent_) pathAgent_->SetEnabled(!joystick);
    if (joystick) HideTarget();
}

CatMovement::Steering CatMovement::Steer() {
    if (isJoystick_) {
        // The pose uses the direction the last FixedStep stored, as the stick is not read here.
        WalkAnimationJoystick();
        return Steering::Joystick;
    }
    if (Vec2 keys = input_ ? input_->axes() : Vec2{}; keys.x != 0 || keys.y != 0) {
        // The desktop player in touch mode: the keys or the stick take over from the tap path.
        SetKeySteering(true);
        direction_ = keys;
        WalkAnimationJoystick();
        return Steering::Keys;
    }
    SetKeySteering(false);
    direction_ = pathAgent_ ? pathAgent_->velocity() : Vec2{};
    return Steering::Touch;
}

void CatMovement::SetKeySteering(bool on) {
    // Steer calls this every touch-mode frame, so the early return is essential: without it the
    // release branch would reset the target to the cat's own position each frame and cancel every
    // tap.
    if (on == isKeySteering_) return;
    isKeySteering_ = on;
    if (on) {
        // The agent would pull the cat back to the last tap's target.
        if (pathAgent_) pathAgent_->SetEnabled(false);
        HideTarget();
    } else {
        if (pathAgent_) pathAgent_->SetEnabled(true);
        TargetPositionToCurrentPosition();  // let go, the cat stays where the keys left it
    }
}

void CatMovement::FixedStep(Vec2 stick, float fixedDeltaTime) {
    if (!isJoystick_ && !isKeySteering_) return;
    direction_ = isJoystick_ ? stick : (input_ ? input_->axes() : Vec2{});
    // The direction is not normalised, so a half-pushed stick walks at half speed. With direction
    // (1, 0), speed 3 and a step of 0.02 s, the cat moves 0.06 units.
    Vec2 step = direction_ * (moveSpeed_ * fixedDeltaTime);
    if (rigidbody_) {
        rigidbody_->MovePosition(rigidbody_->position() + step);
    } else {
        Vec3 p = cat_->position();
        cat_->SetPosition({p.x + step.x, p.y + step.y, p.z});
    }
}

bool CatMovement::PointerPressedInWorld(Vec2& worldPoint) const {
    // Every failing check returns before worldPoint is written, so callers may use it only after
    // true.
    if (!input_ || !input_->pointerPressed() || input_->IsPointerOverWidget()) return false;
    if (!render_) return false;
    engine::Camera* cam = render_->mainCamera();
    if (!cam) return false;
    worldPoint = cam->ScreenToWorld(input_->pointerPosition(), render_->screenSize());
    return true;
}

void CatMovement::WalkTo(Vec2 p) {
    targetPosition_ = {p.x, p.y, cat_->position().z};
    // Placed before it is shown, so the marker does not appear at the previous target.
    PinTarget();
    if (targetObject_) targetObject_->SetActive(true);
    if (pathAgent_) pathAgent_->SetDestination(p);
}

void CatMovement::TargetPositionToCurrentPosition() {
    targetPosition_ = cat_->position();
    PinTarget();
    if (pathAgent_) pathAgent_->SetDestination(targetPosition_.xy());
    // A new destination does not clear speed the body already has, so that is zeroed here.
    if (rigidbody_ && !isJoystick_) rigidbody_->SetVelocity({});
}

void CatMovement::PinTarget() {
    if (!targetObject_) return;
    // Keeps the marker's own depth and takes only x and y from the target.
    targetObject_->SetPosition({targetPosition_.x, targetPosition_.y, targetObject_->position().z});
}

void CatMovement::HideTarget() {
    if (targetObject_) targetObject_->SetActive(false);
}

void CatMovement::Idle() {
    // Only the walking flag changes; isTop and the mirroring stay, so the cat keeps facing the way
    // it last walked.
    walkPose_.isWalk = false;
    if (animator_) animator_->SetBool(isWalkParam_, false);
}

void CatMovement::ApplyWalkPose(const WalkPose& pose) {
    walkPose_ = pose;
    if (animator_) {
        animator_->SetBool(isTopParam_, pose.isTop);
        animator_->SetBool(isWalkParam_, true);
    }
    if (sprite_) sprite_->flipX = pose.mirrored;
}

void CatMovement::WalkAnimationJoystick() {
    if (direction_.x == 0.0f && direction_.y == 0.0f) {
        Idle();
        HideTarget();
        return;
    }
    ApplyWalkPose(WalkPose::ForDirection(direction_));
}

void CatMovement::WalkAnimationTouch() {
    Vec3 p = cat_->position();
    float dx = p.x - targetPosition_.x, dy = p.y - targetPosition_.y;
    // A tap inside a wall leads the agent to the nearest cell it can reach; standing there is arriving,
    // or the cat would walk on the spot until the next tap.
    const bool stuckAtPathEnd =
        pathAgent_ && pathAgent_->reachedEndOfPath() && direction_.x == 0.0f && direction_.y == 0.0f;
    // Both sides are squared distances. With the default 0.1 the cat arrives within about 0.316
    // units: 0.3 away gives 0.09 and counts, 0.32 gives 0.1024 and does not.
    if (dx * dx + dy * dy < targetDistance || stuckAtPathEnd) {
        Idle();
        HideTarget();
        return;
    }
    ApplyWalkPose(WalkPose::ForDirection(direction_));
}

}  // namespace game
