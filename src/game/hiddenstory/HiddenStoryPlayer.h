#pragma once
// The cat of the hidden story: the town's cat without a clock, vitals, items or bubble. It walks the
// same way (CatMovement: taps in touch mode, the on-screen stick in joystick mode, the keys and a
// controller on the desktop) and meets only the mode's characters: a tap on a character it touches, or
// the interaction button, engages it (HiddenStoryNpc::ShowCutScene); a tap anywhere else, the cat
// itself included, walks there.
//
// Switched on (its object shown at the start of a visit, or SwitchOn at the end of an engagement) it
// stands at its start position (playerTransformX, playerTransformY, on the map) with its walk target
// there and an empty contact list: the contacts of the last spot ended while it was off, unreported.
// Switched off, it ignores every input, the interaction button and key included. Held (a window of
// the mode's display is up) it stays where it is and ignores input as well.
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/player/CatMovement.h"
#include "game/player/PlayerContent.h"
#include "game/player/PlayerTags.h"
#include "game/player/TouchedObjects.h"

namespace engine {
class CapsuleCollider;
class Collider;
class GameObject;
class Input;
class PhysicsWorld;
}  // namespace engine

namespace game {

class HiddenStoryNpc;

class HiddenStoryPlayer : public engine::Behaviour, public PlayerTags {
  public:
    // The cat "HiddenStoryPlayer" under `map` (tag "Player": sprite, the cat's animation controller
    // "player", a dynamic body with the solid contact capsule, path agent, this behaviour) and its walk
    // marker "TargetObject" beside it, detached from the cat, under `map` too.
    static HiddenStoryPlayer* Build(engine::GameObject& map, const PlayerContent& content);

    explicit HiddenStoryPlayer(PlayerContent content) : content_(std::move(content)) {}

    // --- set with the object ---
    engine::GameObject* targetObject = nullptr;  // walk-target marker
    engine::CapsuleCollider* contactCapsule = nullptr;
    float playerTransformX = 0.0f;  // start position, map units (local to the cat's parent)
    float playerTransformY = -2.0f;
    float targetDistance = 0.1f;
    float touchModeColliderSize = 0.5f;
    float joystickModeColliderSize = 0.75f;

    // A visit begins: the speed (the system's plus the save point stage's), the marker hidden, the
    // joystick window for the mode, its button wired here, the display's buttons on.
    void GameStart();
    // The joystick window: shown in joystick mode, hidden in touch mode.
    void ShowJoystickUI();
    // The control mode from the store's IS_ENABLE_JOYSTICK; in joystick mode the joystick window shows
    // only while the mode's display does.
    void UpdateEnableJoystick();
    // Engages the character whose contact began last; nothing while off or held or touching none.
    void InteractionJoystickButton();
    void SwitchOn();   // see above: back at the start position
    void SwitchOff();  // idle, ignoring input
    void SetHeld(bool held);
    bool IsHeld() const { return held_; }

    bool IsJoystick() const { return movement_.IsJoystick(); }
    float MoveSpeed() const { return movement_.MoveSpeed(); }
    engine::Vec3 TargetPosition() const { return movement_.TargetPosition(); }
    const WalkPose& CurrentWalkPose() const { return movement_.CurrentWalkPose(); }
    const TouchedObjects& OnTriggerList() const { return onTriggerList; }
    engine::Vec2 MapPosition() const;  // where the cat stands, map units

    // The driver's view of the cat: map position, speed, mode, switched on, held, contacts by name.
    nlohmann::json State() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void PlaceAtStart();
    void HandleTap();
    void Engage(engine::Collider& npc);

    PlayerContent content_;
    CatMovement movement_;
    TouchedObjects onTriggerList;
    int pointerId = 0;
    bool held_ = false;
    engine::Input* input_ = nullptr;
    engine::PhysicsWorld* physics_ = nullptr;
};

}  // namespace game
