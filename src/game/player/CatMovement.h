#pragma once
// How a cat walks, for the town's cat and the hidden story's alike: in touch mode a tapped walk
// target that the path agent steers to, with the marker pinned on it; in joystick mode the stick
// pushing the body each physics step; on the desktop in touch mode, the keys or a controller stick
// taking over from the tap path while held. Also the walk pose the animator shows for the movement.
// A plain part of its owner (not a component): the owner calls it from its own frame and physics step
// and decides what a tap or the interaction button does.
#include "engine/core/Math.h"
#include "game/player/WalkPose.h"

namespace engine {
class Animator;
class CapsuleCollider;
class GameObject;
class Input;
class PathAgent;
class RenderSystem;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CatMovement {
  public:
    // What steered the cat this frame.
    enum class Steering {
        Joystick,  // joystick mode: the stick (read at the physics step)
        Keys,      // touch mode with a key or stick held: the cat walks where it points
        Touch,     // touch mode: the path agent; the owner runs its tap handling, then WalkAnimationTouch
    };

    // Finds the sprite, animator (with IS_TOP / IS_WALK), path agent and body on `cat`, and the input
    // and render systems. `targetObject` (the walk-target marker) and `contact` may be null.
    void Bind(engine::GameObject& cat, engine::GameObject* targetObject, engine::CapsuleCollider* contact);

    // Squared distance to the walk target under which the cat has arrived.
    float targetDistance = 0.1f;
    float touchModeColliderSize = 0.5f;  // contact area width and height, world units
    float joystickModeColliderSize = 0.75f;

    float MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float speed);  // also the path agent's maximum speed

    // The control mode: the contact size, the agent on (touch) or off (joystick), the marker hidden in
    // joystick mode; any key steering is let go.
    void SetControlMode(bool joystick);
    bool IsJoystick() const { return isJoystick_; }

    // The frame's steering: sets `direction` (the keys', the agent's velocity) and, but for Touch, the
    // walk pose.
    Steering Steer();
    // Touch mode, after the taps: the pose from the agent's velocity, idle once at the target.
    void WalkAnimationTouch();
    // Physics step: in joystick mode `stick` pushes the body, while key steering the keys do.
    void FixedStep(engine::Vec2 stick, float fixedDeltaTime);

    // The primary pointer went down this frame over no widget; its world point through the main camera.
    bool PointerPressedInWorld(engine::Vec2& worldPoint) const;
    void WalkTo(engine::Vec2 p);  // a walk target: marker shown there, the agent on its way
    // The walk target becomes where the cat stands (and the body stops in touch mode).
    void TargetPositionToCurrentPosition();
    void PinTarget();  // the marker back on the target in the world, wherever the cat walked
    void HideTarget();
    void Idle();

    engine::Vec2 Direction() const { return direction_; }
    engine::Vec3 TargetPosition() const { return targetPosition_; }
    const WalkPose& CurrentWalkPose() const { return walkPose_; }
    bool IsKeySteering() const { return isKeySteering_; }
    engine::GameObject* TargetObject() const { return targetObject_; }

  private:
    void SetKeySteering(bool on);
    void ApplyWalkPose(const WalkPose& pose);
    void WalkAnimationJoystick();

    engine::GameObject* cat_ = nullptr;
    engine::GameObject* targetObject_ = nullptr;
    engine::CapsuleCollider* contact_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::PathAgent* pathAgent_ = nullptr;
    engine::Rigidbody* rigidbody_ = nullptr;
    engine::Input* input_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    int isTopParam_ = -1;
    int isWalkParam_ = -1;

    float moveSpeed_ = 0;
    bool isJoystick_ = false;
    // Touch mode, a key or stick held: the cat walks where it points, and the tap path waits until it
    // is let go.
    bool isKeySteering_ = false;
    engine::Vec2 direction_;
    engine::Vec3 targetPosition_;
    WalkPose walkPose_;
};

}  // namespace game
