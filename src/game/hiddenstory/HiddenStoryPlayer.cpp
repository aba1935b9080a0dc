/*
 * Turns taps, the stick and the interaction key into walking and into engaging characters. Update
 * reads the controls and FixedUpdate advances the cat, both through movement_, while the trigger
 * callbacks keep onTriggerList, the characters within reach. Two separate switches stop the cat:
 * held_ while a window is over the map, and the component's enabled state while a story plays.
 * GameStart readies the cat for a visit and unlocks the display's buttons.
 */
#include "game/hiddenstory/HiddenStoryPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SecureStore.h"
#include "game/hiddenstory/HiddenStoryGameUI.h"
#include "game/hiddenstory/HiddenStoryNpc.h"
#include "game/hud/JoystickUI.h"
#include "game/shell/CanvasManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using Keys = SecureStore::Keys;

namespace {
constexpr const char* CONTROLLER = "player";
constexpr const char* MARKER_PICTURE = "target_marker";

JoystickUI* Joystick() {
    return CanvasManager::instance ? CanvasManager::instance->joystickUI : nullptr;
}
HiddenStoryGameUI* Display() {
    return CanvasManager::instance ? CanvasManager::instance->hiddenStoryGameUI : nullptr;
}
}  // namespace

HiddenStoryPlayer* HiddenStoryPlayer::Build(GameObject& map, const PlayerContent& content) {
    engine::Runtime& rt = map.runtime();
    GameObject* cat = rt.CreateObject("HiddenStoryPlayer", &map);
    cat->SetTag(TAG_PLAYER);
    auto* sprite = cat->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayer = 0;
    // Content without this controller gives a cat without an animator; the rest is built all the
    // same.
    if (AnimatorControllerPtr controller = content.Controller(CONTROLLER)) {
        auto* animator = cat->AddComponent<engine::Animator>(controller);
        // The resolver captures its own copy of the content, because the animator calls it after
        // Build's reference may be gone.
        animator->SetPictureResolver([content](const std::string& name) { return content.Sprite(name); });
    }
    cat->AddComponent<engine::Rigidbody>();
    engine::CapsuleColliderDef capsule;
    capsule.size = {0.5f, 0.5f};
    auto* contact = cat->AddComponent<engine::CapsuleCollider>(capsule);
    cat->AddComponent<engine::PathAgent>();

    // The marker stands on the map by itself: it stays where it was put while the cat walks to it.
    GameObject* marker = rt.CreateObject("TargetObject", &map);
    auto* markerSprite = marker->AddComponent<engine::SpriteRenderer>(content.Sprite(MARKER_PICTURE));
    markerSprite->sortingLayer = 0;
    marker->SetActive(false);

    // Added after the body, capsule and path agent, since Awake binds movement_ to the finished
    // cat.
    auto* player = cat->AddComponent<HiddenStoryPlayer>(content);
    player->targetObject = marker;
    player->contactCapsule = contact;
    return player;
}

void HiddenStoryPlayer::Awake() {
    input_ = runtime().GetSystem<engine::Input>();
    physics_ = runtime().GetSystem<engine::PhysicsWorld>();
    if (!contactCapsule) contactCapsule = gameObject()->GetComponent<engine::CapsuleCollider>();
    pointerId = 0;
    // Handed over before UpdateEnableJoystick chooses the control mode, as each mode has its own
    // collider size.
    movement_.targetDistance = targetDistance;
    movement_.touchModeColliderSize = touchModeColliderSize;
    movement_.joystickModeColliderSize = joystickModeColliderSize;
    movement_.Bind(*gameObject(), targetObject, contactCapsule);
    // The base speed only; GameStart sets it again with the upgrade added.
    if (content_.system) movement_.SetMoveSpeed(content_.system->playerMoveSpeed);
    UpdateEnableJoystick();
}

void HiddenStoryPlayer::OnEnable() {
    PlaceAtStart();
}

void HiddenStoryPlayer::PlaceAtStart() {
    GameObject* cat = gameObject();
    // This is a jump, not a walk, so what belonged to the old place must go too: the velocity, the
    // walking target, which would draw the cat back, and the contacts.
    cat->SetLocalPosition({playerTransformX, playerTransformY, 0});
    if (auto* body = cat->GetComponent<engine::Rigidbody>()) body->SetVelocity({});
    movement_.TargetPositionToCurrentPosition();
    onTriggerList.Clear();
}

void HiddenStoryPlayer::SwitchOn() {
    if (enabled()) PlaceAtStart();  // shown already: OnEnable will not run
    SetEnabled(true);
}

// The walk is ended before the component is disabled, because Update, which would otherwise bring
// the cat to rest, no longer runs afterwards.
void HiddenStoryPlayer::SwitchOff() {
    movement_.Idle();
    movement_.TargetPositionToCurrentPosition();
    SetEnabled(false);
}

// Unlike SwitchOff, this keeps the component enabled and the contacts listed, so the cat goes on
// from where it stood. The walking target is dropped, so letting go does not resume the old walk.
void HiddenStoryPlayer::SetHeld(bool held) {
    held_ = held;
    if (!held) return;
    movement_.Idle();
    movement_.TargetPositionToCurrentPosition();
}

void HiddenStoryPlayer::GameStart() {
    float speed = content_.system ? content_.system->playerMoveSpeed : 0.0f;
    // The upgrade is added to the base speed: 3 with an upgrade of 0.5 gives 3.5. Without system
    // content the base counts as 0.
    if (SavePointUpgradeManager::instance)
        speed += SavePointUpgradeManager::instance->GetSavePointUpgradeAbility().speed;
    movement_.SetMoveSpeed(speed);
    movement_.HideTarget();
    // A visit left through the pause window must not leave the cat held in the next one.
    held_ = false;
    ShowJoystickUI();
    if (JoystickUI* joystick = Joystick())
        joystick->Init(engine::Guarded(this, [this] { InteractionJoystickButton(); }));
    if (HiddenStoryGameUI* display = Display()) display->isActiveHiddenStoryGameUI = true;
}

void HiddenStoryPlayer::ShowJoystickUI() {
    JoystickUI* joystick = Joystick();
    if (!joystick) return;
    if (movement_.IsJoystick())
        joystick->Show();
    else
        joystick->Hide();
}

void HiddenStoryPlayer::UpdateEnableJoystick() {
    const bool joystick = SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false);
    movement_.SetControlMode(joystick);
    JoystickUI* window = Joystick();
    if (!window) return;
    // Turning the joystick off hides it anywhere, but turning it on shows it only while this
    // display is up. Awake runs this too, when the mode is not on screen, and the stick must not
    // appear over another screen then.
    if (!joystick)
        window->Hide();
    else if (HiddenStoryGameUI* display = Display(); display && display->IsShown())
        window->Show();
}

void HiddenStoryPlayer::Update() {
    if (held_) {
        movement_.Idle();
        return;
    }
    // Taps are read only when movement_ reports touch steering; in other cases a press on the
    // screen neither walks the cat nor engages anyone.
    if (movement_.Steer() == CatMovement::Steering::Touch) {
        HandleTap();
        if (!enabled()) return;  // the tap engaged a character
        movement_.WalkAnimationTouch();
    }
    // Desktop: the interaction key and the controller's A press the interaction button.
    if (input_ && input_->interactPressed()) InteractionJoystickButton();
}

void HiddenStoryPlayer::FixedUpdate() {
    if (held_) return;
    // Stays zero in touch mode or without a joystick window. FixedStep is called in either mode,
    // so walking to a tapped point advances here as well.
    Vec2 stick;
    if (movement_.IsJoystick())
        if (JoystickUI* joystick = Joystick()) stick = joystick->GetDirection().xy();
    movement_.FixedStep(stick, engine::Time::fixedDeltaTime());
}

void HiddenStoryPlayer::LateUpdate() {
    movement_.PinTarget();
}

void HiddenStoryPlayer::HandleTap() {
    Vec2 p;
    // A tap on a character within reach engages it and ends here. A tap on one out of reach, or on
    // bare ground, falls through to WalkTo with the tapped point; reaching the character that way
    // does not engage it, which takes another tap or the interaction button.
    if (!movement_.PointerPressedInWorld(p)) return;
    // The character under the finger, looking through the cat standing in front of it.
    if (physics_)
        for (engine::Collider* c : physics_->OverlapPointAll(p))
            if (c->gameObject()->CompareTag(TAG_NPC)) {
                if (onTriggerList.Contains(c)) return Engage(*c);
                break;  // out of reach: walk there
            }
    movement_.WalkTo(p);
}

void HiddenStoryPlayer::InteractionJoystickButton() {
    // The joystick window's button calls this from outside Update, so the tests for a
    // switched-off, held or hidden cat have to be made here too.
    if (!enabled() || held_ || !gameObject()->activeInHierarchy()) return;
    const std::vector<engine::Collider*> touched = onTriggerList.list();
    if (touched.empty()) return;
    // With several characters touched, the last one in the list is engaged.
    engine::Collider* chosen = touched.back();
    if (chosen->gameObject()->CompareTag(TAG_NPC)) Engage(*chosen);
}

void HiddenStoryPlayer::Engage(engine::Collider& npc) {
    // ShowCutScene can switch this component off before it returns, which is why Update tests
    // enabled() after a tap.
    movement_.Idle();
    if (auto* character = npc.gameObject()->GetComponent<HiddenStoryNpc>()) character->ShowCutScene();
}

void HiddenStoryPlayer::OnTriggerEnter(engine::Collider& other) {
    // Only characters are added, so the list holds nothing else that the cat brushes against.
    if (other.gameObject()->CompareTag(TAG_NPC)) onTriggerList.Add(&other);
}

void HiddenStoryPlayer::OnTriggerExit(engine::Collider& other) {
    onTriggerList.Remove(&other);
}

Vec2 HiddenStoryPlayer::MapPosition() const {
    return gameObject()->localPosition().xy();
}

nlohmann::json HiddenStoryPlayer::State() const {
    nlohmann::json touched = nlohmann::json::array();
    // Contacts are given by object name, which Init sets to the character's id, so they can be
    // matched with the ids the manager lists under "npcs".
    for (const engine::Collider* c : onTriggerList.list()) touched.push_back(c->gameObject()->name());
    const Vec2 p = MapPosition();
    return nlohmann::json{{"x", p.x},
                          {"y", p.y},
                          {"moveSpeed", movement_.MoveSpeed()},
                          {"isJoystick", movement_.IsJoystick()},
                          {"enabled", enabled()},
                          {"held", held_},
                          {"onTriggerList", touched}};
}

}  // namespace game
