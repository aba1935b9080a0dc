#include "game/player/Player.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SecureStore.h"
#include "game/data/Util.h"
#include "game/player/PlayerScreenLink.h"
#include "game/player/PlayerStoryLink.h"
#include "game/player/PlayerWorldLink.h"
#include "game/sound/SoundManager.h"
#include "game/world/ItemToolTip.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Keys = SecureStore::Keys;

namespace {
constexpr const char* GUIDE_GET_ITEM = "TUTORIAL_ACTIVE_GUIDE_1";
constexpr const char* GUIDE_EAT_ITEM = "TUTORIAL_ACTIVE_GUIDE_2";
constexpr const char* ROUTINE_ALPHA_PREFIX = "AlphaObject:";
// The bubble's pivot is its tail's tip; the held item's picture (pivot at its bottom, 42 to 80 px tall)
// stands this far above it, inside the round part, whose centre is 0.72 up and radius 0.54.
constexpr float ITEM_SPRITE_RAISE = 0.4f;
// The bubble's tap area is the picture (130 px at 100 px a unit, pivot at the tail's tip): a tap on what
// the player sees opens the item window, and a tap on the cat's head below the tail does not.
constexpr engine::Vec2 ITEM_BUBBLE_AREA = {1.1f, 1.3f};
constexpr float ITEM_BUBBLE_AREA_RAISE = 0.63f;  // its centre above the pivot, the tail's tip just inside
}  // namespace

engine::Prefab Player::Template(PlayerDef def, PlayerContent content, PlayerLinks links) {
    return [def = std::move(def), content = std::move(content), links](GameObject* parent) -> GameObject* {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        GameObject* cat = rt.CreateObject("Player", parent);
        cat->SetTag(TAG_PLAYER);
        // The cat sorts with the town by its feet: what stands in front of it (a stall, its box, a
        // drinks machine) is drawn over it.
        auto* sprite = cat->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayer = 0;
        if (AnimatorControllerPtr controller = content.Controller(def.runtimeAnimatorFileName)) {
            auto* animator = cat->AddComponent<engine::Animator>(controller);
            // The controller names its frames; without this the cat's sprite tracks draw nothing.
            animator->SetPictureResolver([content](const std::string& name) { return content.Sprite(name); });
        }
        cat->AddComponent<engine::Rigidbody>();
        engine::CapsuleColliderDef capsule;
        capsule.size = {def.touchModeColliderSize, def.touchModeColliderSize};
        auto* contact = cat->AddComponent<engine::CapsuleCollider>(capsule);
        cat->AddComponent<engine::PathAgent>();

        GameObject* marker = rt.CreateObject("TargetObject", cat);
        auto* markerSprite =
            marker->AddComponent<engine::SpriteRenderer>(content.Sprite(def.targetSpriteFileName));
        markerSprite->sortingLayer = 0;
        marker->SetActive(false);

        GameObject* bubble = rt.CreateObject("ItemToolTip", cat);
        bubble->SetTag(TAG_PLAYER_ITEM);
        bubble->SetLocalPosition({0, def.itemToolTipY, 0});
        auto* bubbleSprite =
            bubble->AddComponent<engine::SpriteRenderer>(content.Sprite(def.itemToolTipSpriteFileName));
        bubbleSprite->sortingLayer = 2;
        engine::BoxColliderDef box;
        box.size = ITEM_BUBBLE_AREA;
        box.offset = {0, ITEM_BUBBLE_AREA_RAISE};
        box.isTrigger = true;
        bubble->AddComponent<engine::BoxCollider>(box);
        GameObject* slot = rt.CreateObject("ItemSprite", bubble);
        slot->SetLocalPosition({0, ITEM_SPRITE_RAISE, 0});
        auto* slotSprite = slot->AddComponent<engine::SpriteRenderer>();
        slotSprite->sortingLayer = 2;
        slotSprite->orderInLayer = 1;
        auto* toolTip = bubble->AddComponent<ItemToolTip>();
        toolTip->itemSprite = slotSprite;
        bubble->SetActive(false);

        auto* player = cat->AddComponent<Player>(def, content, links);
        player->targetObject = marker;
        player->itemToolTip = toolTip;
        player->contactCapsule = contact;
        return cat;
    };
}

Player::Player(PlayerDef def, PlayerContent content, PlayerLinks links)
    : def_(std::move(def)), content_(std::move(content)), links_(links) {
    carCollisionSoundFileName = def_.carCollisionSoundFileName;
    targetDistance = def_.targetDistance;
    touchModeColliderSize = def_.touchModeColliderSize;
    joystickModeColliderSize = def_.joystickModeColliderSize;
}

Player::~Player() = default;

// ---------------------------------------------------------------------------------------------------
// creation

void Player::Awake() {
    setupError_ = def_.Check();
    if (setupError_.empty()) setupError_ = content_.Check();
    if (setupError_.empty() && (!links_.world || !links_.screen || !links_.story))
        setupError_ = "Player: a link is missing (world, screen and story are all needed)";
    if (setupError_.empty() && (!targetObject || !itemToolTip))
        setupError_ = "Player: targetObject and itemToolTip must be set before the cat is built";

    sprite_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    if (!contactCapsule) contactCapsule = gameObject()->GetComponent<engine::CapsuleCollider>();
    input_ = runtime().GetSystem<engine::Input>();
    physics_ = runtime().GetSystem<engine::PhysicsWorld>();
    automation_ = runtime().GetSystem<engine::Automation>();
    movement_.targetDistance = targetDistance;
    movement_.touchModeColliderSize = touchModeColliderSize;
    movement_.joystickModeColliderSize = joystickModeColliderSize;
    movement_.Bind(*gameObject(), targetObject, contactCapsule);
    if (!setupError_.empty()) {
        SetEnabled(false);
        return;
    }

    // Vitals. The injury threshold is a third of the base maximum and stays so after upgrades.
    const SystemItem& sys = *content_.system;
    vitals.maxHungry = sys.playerMaxHungry;
    vitals.maxLife = sys.playerMaxLife;
    underAttackUIShowTime = sys.playerUnderAttackUIShowTime;
    noCarCollisionTime = sys.playerCarNoCollisionTime;
    isActiveInjruyMask = false;
    vitals.injuryLife = vitals.maxLife / 3.0f;

    // Movement. The marker and the bubble stay children of the cat, so they are kept, moved to the
    // persistent root and destroyed together with it; the marker is pinned to its world point every
    // frame instead (PinTarget), and the agent walks to that point rather than following the marker.
    pointerId = 0;
    itemToolTipY = itemToolTip->gameObject()->position().y - gameObject()->position().y;
    movement_.SetMoveSpeed(sys.playerMoveSpeed);
    if (animator_) {
        awakeEventHandle_ = animator_->RegisterEvent(
            EVENT_STOP_AWAKE_ANI, [this](const engine::AnimationEvent&) { StopAwakeAni(); });
    }
    Suspend();
    TargetPositionToCurrentPosition();
    UpdateEnableJoystick();
    RegisterAutomation();
}

void Player::OnEnable() {
    if (setupError_.empty() && targetObject) TargetPositionToCurrentPosition();
}

void Player::OnDestroy() {
    if (automation_) automation_->RemoveStateMember("player");
    if (animator_ && awakeEventHandle_) animator_->UnregisterEvent(awakeEventHandle_);
}

// ---------------------------------------------------------------------------------------------------
// vitals

void Player::Suspend() {
    SetEnabled(false);
    TargetPositionToCurrentPosition();
    isDecTime = false;
}

void Player::Resume() {
    if (!setupError_.empty()) return;
    SetEnabled(true);
    isDecTime = true;
}

void Player::StartTime() {
    Resume();
}

void Player::PausePlay() {
    links_.world->StopTime();
    Suspend();
}

void Player::ResumePlay() {
    links_.world->StartTime();
    Resume();
}

void Player::StopTime() {
    Suspend();
}

void Player::RefreshLifeBar() {
    links_.screen->UpdateLifeSlider(vitals.life, vitals.maxLife);
}

void Player::RefreshHungryBar() {
    links_.screen->UpdateHungrySlider(vitals.hungry, vitals.maxHungry);
}

void Player::SetActiveRainyDay(bool active) {
    const SystemItem& sys = *content_.system;
    vitals.decHungry = active ? sys.playerRainDecHungry : sys.playerDecHungry;
    vitals.decLife = active ? sys.playerRainDecLife : sys.playerDecLife;
}

void Player::GameStart(Vec2 startPosition, bool isActiveRain) {
    if (!setupError_.empty()) return;
    links_.screen->SetActiveJoystick(movement_.IsJoystick());
    links_.screen->SetJoystickInteraction(engine::Guarded(this, [this] { InteractionJoystickButton(); }));
    onTriggerList.Clear();
    nearIcons_.clear();
    isActiveInjruyMask = false;
    links_.screen->SetActiveInjuryMask(false);
    gameObject()->SetActive(true);
    gameObject()->SetPosition({startPosition, gameObject()->position().z});
    SetActiveRainyDay(isActiveRain);
    // A new morning ends any grace period still running from last night, blinking included, so the
    // cat is never see-through or immune while it can already be hit again.
    StopCollisionCarAni();
    CancelInvoke(INVOKE_STOP_CAR_ANI);

    const SystemItem& sys = *content_.system;
    SavePointUpgradeAbility a = links_.story->GetSavePointUpgradeAbility();
    movement_.SetMoveSpeed(sys.playerMoveSpeed + a.speed);
    vitals.maxLife = sys.playerMaxLife + a.life;
    vitals.maxHungry = sys.playerMaxHungry + a.hungry;
    if (links_.world->Day() == 1) {
        vitals.hungry = vitals.maxHungry;
        vitals.life = vitals.maxLife;
    }
    RefreshLifeBar();
    RefreshHungryBar();

    movement_.HideTarget();
    PlaceItemToolTip();
    links_.screen->SetIsActiveGameUI(false);
    Suspend();
    PlayAwakeAni();
}

void Player::DecLife(float life) {
    vitals.DecLife(life);
    if (setupError_.empty()) RefreshLifeBar();
}

void Player::DecHungry(float hungry) {
    vitals.DecHungry(hungry);
    if (setupError_.empty()) RefreshHungryBar();
}

void Player::RecoveryHungry() {
    if (!setupError_.empty()) return;
    vitals.AddHungry(static_cast<float>(content_.system->adRecoveryHungry));
    RefreshHungryBar();
}

void Player::Sleep(bool isNightOver) {
    if (!setupError_.empty()) return;
    Suspend();
    PlaySleepAni();
    if (!isNightOver) {
        const SystemItem& sys = *content_.system;
        SavePointUpgradeAbility a = links_.story->GetSavePointUpgradeAbility();
        vitals.AddLife(vitals.maxLife * sys.playerSleepRecoveryLifePercent + a.recoveryLife);
        vitals.AddHungry(vitals.maxHungry * sys.playerSleepRecoveryHungryPercent + a.recoveryHungry);
    }
    Save();
}

bool Player::NightOverIsDead() {
    if (!setupError_.empty()) return false;
    const SystemItem& sys = *content_.system;
    DecLife(vitals.maxLife * sys.playerNoSleepPanltyLifePercent);
    DecHungry(vitals.maxHungry * sys.playerNoSleepPanltyHungryPercent);
    return vitals.life <= 0.0f;
}

void Player::Drain() {
    if (!isDecTime) return;
    PlayerVitals::Drained drained = vitals.Drain(engine::Time::deltaTime());
    if (drained == PlayerVitals::Drained::Dead) {
        isDecTime = false;
        links_.world->Ending();
        return;
    }
    if (drained == PlayerVitals::Drained::HungerAndLife) RefreshLifeBar();
    RefreshHungryBar();
}

void Player::UpdateInjuryMask() {
    bool injured = vitals.IsInjured();
    if (injured == isActiveInjruyMask) return;
    isActiveInjruyMask = injured;
    links_.screen->SetActiveInjuryMask(injured);
}

void Player::OnCollisionCar() {
    if (!setupError_.empty() || !isPossibleCollisionCar) return;
    if (SoundManager::instance) {
        if (AudioClipPtr clip = content_.Clip(carCollisionSoundFileName))
            SoundManager::instance->PlaySingle(clip.get());
    }
    Util::Vibe();
    isPossibleCollisionCar = false;
    DecLife(content_.system->playerCarCollisionDmagae);
    links_.screen->PlayUnderAttackAni();
    StopRoutine(ROUTINE_BLINK);
    StartRoutine(ROUTINE_BLINK, CollisionCarAni());
    CancelInvoke(INVOKE_UNDER_ATTACK);
    CancelInvoke(INVOKE_STOP_CAR_ANI);
    Invoke(
        underAttackUIShowTime, [this] { unActiveUnderAttackUI(); }, INVOKE_UNDER_ATTACK);
    Invoke(
        noCarCollisionTime, [this] { StopCollisionCarAni(); }, INVOKE_STOP_CAR_ANI);
}

engine::Routine Player::CollisionCarAni() {
    const double half = def_.blinkInterval;
    for (;;) {
        if (sprite_) sprite_->color = engine::Color::White().WithAlpha(0.0f);
        co_await engine::RealSeconds(half);
        if (sprite_) sprite_->color = engine::Color::White();
        co_await engine::RealSeconds(half);
    }
}

void Player::PushOutOfLane(GameObject& carArea) {
    const Vec2 at = gameObject()->position().xy();
    std::optional<Vec2> kerb = links_.world->KerbOutOfLanes(carArea, at);
    if (!kerb) return;
    StopRoutine(ROUTINE_PUSH);
    StartRoutine(ROUTINE_PUSH, SlideTo(at, *kerb));
}

engine::Routine Player::SlideTo(Vec2 from, Vec2 to) {
    // A cat on its way somewhere goes on from the kerb when the slide ends (the tap is not lost, and
    // the grace period covers the rest of its crossing); a cat standing in the road stays on the kerb.
    const Vec2 goal = movement_.TargetPosition().xy();
    const bool walking = !movement_.IsJoystick() && !movement_.IsKeySteering() &&
                         (goal - from).Length() > movement_.targetDistance;
    TargetPositionToCurrentPosition();  // no steering against the slide
    for (float t = 0; t < PUSH_SECONDS; t += engine::Time::deltaTime()) {
        const Vec2 p = from + (to - from) * (t / PUSH_SECONDS);
        gameObject()->SetPosition({p, gameObject()->position().z});
        co_await engine::NextFrame{};
    }
    gameObject()->SetPosition({to, gameObject()->position().z});
    if (walking) {
        movement_.WalkTo(goal);
    } else {
        TargetPositionToCurrentPosition();
    }
}

void Player::StopCollisionCarAni() {
    if (sprite_) sprite_->color = engine::Color::White();
    isPossibleCollisionCar = true;
    StopRoutine(ROUTINE_BLINK);
}

void Player::unActiveUnderAttackUI() {
    if (setupError_.empty()) links_.screen->PlayUnderAttackIdleAni();
}

void Player::PlayAwakeAni() {
    // Waking up ends with the animation; a cat whose controller lacks it must still wake.
    if (!animator_ || !animator_->Play(STATE_PLAYER_AWAKE)) StopAwakeAni();
}

void Player::StopAwakeAni() {
    if (!setupError_.empty()) return;
    if (animator_) animator_->Play(STATE_PLAYER_LEFT_BOTTOM);
    movement_.Idle();
    Resume();
    links_.screen->SetIsActiveGameUI(true);
}

void Player::PlaySleepAni() {
    if (animator_) animator_->Play(STATE_PLAYER_SLEEP);
}

Player::SaveData Player::MakeSaveData() const {
    SaveData data;
    data.hungry = vitals.hungry;
    data.life = vitals.life;
    data.itemId = itemId;
    data.dialogueQuestDic = quests.dialogueQuestDic;
    data.questList = quests.questList;
    data.clearQuestList = quests.clearQuestList;
    return data;
}

engine::StoreStatus Player::Save() {
    return SecureStore::SetObject(Keys::OBJECT_PLAYER_DATA, MakeSaveData());
}

void Player::LoadSaveData() {
    if (!setupError_.empty()) return;
    std::optional<SaveData> data = SecureStore::GetObject<SaveData>(Keys::OBJECT_PLAYER_DATA);
    if (!data) {
        vitals.hungry = content_.system->playerMaxHungry;
        vitals.life = content_.system->playerMaxLife;
        SetItemId(std::nullopt);
        quests.Clear();
        return;
    }
    vitals.hungry = data->hungry;
    vitals.life = data->life;
    // An item the tables no longer know (content changed between versions) cannot be shown or used.
    std::optional<std::string> held = data->itemId;
    if (held && !content_.FindItem(*held) && !content_.FindSpecialItem(*held)) held.reset();
    SetItemId(held);
    quests.questList = std::move(data->questList);
    quests.dialogueQuestDic = std::move(data->dialogueQuestDic);
    quests.clearQuestList = std::move(data->clearQuestList);
}

// ---------------------------------------------------------------------------------------------------
// movement

void Player::UpdateEnableJoystick() {
    if (!setupError_.empty()) return;
    const bool joystick = SecureStore::GetNonSecBool(Keys::IS_ENABLE_JOYSTICK, false);
    movement_.SetControlMode(joystick);
    if (joystick) {
        if (links_.screen->IsGameUIShown()) links_.screen->SetActiveJoystick(true);
    } else {
        links_.screen->SetActiveJoystick(false);
    }
}

void Player::TargetPositionToCurrentPosition() {
    movement_.TargetPositionToCurrentPosition();
}

void Player::Update() {
    // Someone may switch a cat that failed its set-up on from outside; it still does nothing.
    if (!setupError_.empty()) return;
    if (movement_.Steer() == CatMovement::Steering::Touch) {
        HandleTap();
        tapHandled_ = true;
        movement_.WalkAnimationTouch();
    }
    // Desktop: the interaction key and the controller's A press the interaction button.
    if (input_ && input_->interactPressed()) InteractionJoystickButton();
    Drain();
    UpdateInjuryMask();
}

void Player::FixedUpdate() {
    if (!setupError_.empty()) return;
    movement_.FixedStep(movement_.IsJoystick() ? links_.screen->JoystickDirection() : Vec2{},
                        engine::Time::fixedDeltaTime());
}

void Player::LateUpdate() {
    movement_.PinTarget();
    ItemBubbleStep();
    tapHandled_ = false;
}

engine::Collider* Player::IconThingAt(const GameObject& icon, Vec2 p) {
    std::vector<engine::SpriteRenderer*> pictures;
    icon.GetComponentsInChildren(pictures);
    GameObject* thing = icon.parent();
    if (!thing) return nullptr;
    for (const engine::SpriteRenderer* picture : pictures)
        if (picture->picture() && picture->color.a > 0 && picture->bounds().Contains(p))
            return thing->GetComponent<engine::Collider>();
    return nullptr;
}

engine::Collider* Player::TapTarget(Vec2 p, bool* onIcon) const {
    if (onIcon) *onIcon = false;
    if (!physics_) return nullptr;
    const std::vector<engine::Collider*> under = physics_->OverlapPointAll(p);
    // The bubble is drawn over everything in the town.
    if (!under.empty() && under.front()->gameObject()->CompareTag(TAG_PLAYER_ITEM)) return under.front();
    // The icon shown over a thing looks like its button and is drawn over everything around it: a tap
    // on its picture acts on the thing it stands for, even where the picture reaches past its area.
    for (const engine::Handle<GameObject>& icon : nearIcons_)
        if (icon && icon->activeInHierarchy())
            if (engine::Collider* thing = IconThingAt(*icon.Get(), p)) {
                if (onIcon) *onIcon = true;
                return thing;
            }
    // An interaction icon's area is a "come closer" hint around its supplier, wider than the supplier
    // and newer, so it would win every tap on the supplier it stands for; taps look through it.
    // The cat drawn over what it stands on (the save point's box, food) would hide it from every tap
    // until it walked off; taps look through the cat to an interactive object below it. A see-through
    // piece (a tree, a roof) in front of a character is looked through the same way: it fades while the
    // cat is behind it, and the player taps what shows through it.
    engine::Collider* self = nullptr;
    engine::Collider* lookedThrough = nullptr;  // the first of the cat and the see-through pieces
    for (engine::Collider* c : under) {
        GameObject& o = *c->gameObject();
        if (o.CompareTag(TAG_INTERACTION_ICON)) continue;
        if (!self && &o == gameObject()) {
            self = c;
            if (!lookedThrough) lookedThrough = c;
            continue;
        }
        if (o.CompareTag(TAG_ALPHA_OBJECT)) {
            if (!lookedThrough) lookedThrough = c;
            continue;
        }
        if (!lookedThrough || TouchedObjects::IsInteractiveTag(o.tag())) return c;
    }
    return lookedThrough;
}

void Player::HandleTap() {
    Vec2 p;
    if (!movement_.PointerPressedInWorld(p)) return;
    bool onIcon = false;
    engine::Collider* hit = TapTarget(p, &onIcon);
    // Out of reach, a tap on an icon walks to the thing under it, not to the air above it.
    if (onIcon) p = hit->gameObject()->position().xy();
    if (hit) {
        GameObject& obj = *hit->gameObject();
        const std::string& tag = obj.tag();
        const bool inContact = onTriggerList.Contains(hit);
        if (tag == TAG_PLAYER) return;
        if (tag == TAG_PLAYER_ITEM) {
            InteractItemBubble();
            return;
        }
        if (inContact) {
            if (tag == TAG_SPECIAL_ITEM) {
                if (!itemId) OnCollisionSpecialItem(*hit);
                return;
            }
            if (tag == TAG_ITEM) {
                if (!itemId) OnCollisionItem(*hit);
                return;
            }
            if (tag == TAG_SAVE_POINT) return InteractSavePoint();
            if (tag == TAG_NPC) return InteractNpc(obj);
            if (tag == TAG_ITEM_SUPPLIER) {
                if (!itemId) OnHitItemSpplier(obj);
                return;
            }
            if (tag == TAG_SAVE_POINT_UPGRADE_NPC) return InteractSavePointUpgradeNpc();
        }
    }
    movement_.WalkTo(p);
}

void Player::ItemBubbleStep() {
    if (!setupError_.empty()) return;
    Vec2 p;
    // A tap the tap handling already acted on does one thing: the food it took shows the bubble under
    // the same finger, which must not open the item window too.
    if (!tapHandled_ && movement_.PointerPressedInWorld(p) && physics_) {
        engine::Collider* hit = physics_->OverlapPoint(p);
        if (hit && hit->gameObject()->CompareTag(TAG_PLAYER_ITEM)) {
            InteractItemBubble();
            return;
        }
    }
    PlaceItemToolTip();
}

void Player::PlaceItemToolTip() {
    Vec3 cat = gameObject()->position();
    GameObject* bubble = itemToolTip->gameObject();
    bubble->SetPosition({cat.x, cat.y + itemToolTipY, bubble->position().z});
}

void Player::InteractionJoystickButton() {
    if (!setupError_.empty() || onTriggerList.empty()) return;
    if (physics_) onTriggerList.DropLeftWorld();
    engine::Collider* chosen = onTriggerList.ChooseForInteraction();
    if (!chosen) return;
    GameObject& obj = *chosen->gameObject();
    const std::string& tag = obj.tag();
    if (tag == TAG_SAVE_POINT) {
        InteractSavePoint();
    } else if (tag == TAG_ITEM_SUPPLIER) {
        if (!itemId) OnHitItemSpplier(obj);
    } else if (tag == TAG_NPC) {
        InteractNpc(obj);
    } else if (tag == TAG_SAVE_POINT_UPGRADE_NPC) {
        InteractSavePointUpgradeNpc();
    } else if (tag == TAG_ITEM) {
        if (!itemId) OnCollisionItem(*chosen);
    } else if (tag == TAG_SPECIAL_ITEM) {
        if (!itemId) OnCollisionSpecialItem(*chosen);
    }
}

void Player::SetActiveCollider(bool isActive) {
    if (contactCapsule) contactCapsule->SetEnabled(isActive);
}

void Player::OnCollisionInteractionIcon(GameObject& icon) {
    if (setupError_.empty()) links_.world->ShowInteractionIcon(icon);
}

void Player::FadeAlphaObject(GameObject& object, float alpha) {
    auto* sprite = object.GetComponentInParent<engine::SpriteRenderer>();
    if (!sprite) return;
    // One fade per object: walking out before the fade-in ends must not leave two fades fighting.
    std::string name = ROUTINE_ALPHA_PREFIX + std::to_string(object.id());
    StopRoutine(name);
    StartRoutine(name, Util::FadeTo(alpha, def_.alphaObjectFadeTime, sprite));
}

void Player::OnTriggerEnter(engine::Collider& other) {
    if (!setupError_.empty()) return;
    GameObject& obj = *other.gameObject();
    const std::string& tag = obj.tag();
    if (TouchedObjects::IsInteractiveTag(tag)) {
        onTriggerList.Add(&other);
    } else if (tag == TAG_CAR) {
        const bool counts = isPossibleCollisionCar;  // a touch in the grace period is no hit: no push
        OnCollisionCar();
        if (counts) PushOutOfLane(obj);
    } else if (tag == TAG_ALPHA_OBJECT) {
        FadeAlphaObject(obj, def_.alphaObjectAlpha);
    } else if (tag == TAG_INTERACTION_ICON) {
        nearIcons_.emplace_back(&obj);
        links_.world->ShowInteractionIcon(obj);
    }
}

void Player::OnTriggerExit(engine::Collider& other) {
    if (!setupError_.empty()) return;
    onTriggerList.Remove(&other);
    GameObject& obj = *other.gameObject();
    if (obj.CompareTag(TAG_ALPHA_OBJECT)) {
        FadeAlphaObject(obj, 1.0f);
    } else if (obj.CompareTag(TAG_INTERACTION_ICON)) {
        std::erase_if(nearIcons_,
                      [&obj](const engine::Handle<GameObject>& h) { return !h || h.Get() == &obj; });
        links_.world->HideInteractionIcon(obj);
    }
}

// ---------------------------------------------------------------------------------------------------
// interactions

void Player::InteractSavePoint() {
    PausePlay();
    // The window keeps its answers past the frame: they reach the cat only while it lives.
    links_.screen->ShowPopUp("POP_UP_SAVE_CONTENTS", "POP_UP_OK",
                             engine::Guarded(this, [this] { links_.world->Sleep(false); }),
                             engine::Guarded(this, [this] { ResumePlay(); }));
}

void Player::InteractNpc(GameObject& npc) {
    movement_.Idle();
    links_.world->StopTime();
    links_.story->NpcCollision(npc);
}

void Player::InteractSavePointUpgradeNpc() {
    PausePlay();
    links_.story->CollisionSavePointUpgardeNpc();
}

void Player::InteractItemBubble() {
    // The bubble is hidden while the mouth is empty; a tap that still lands on it opens nothing.
    if (!itemId) return;
    PausePlay();
    playerItemState->ItemClick(*this, engine::Guarded(this, [this] { ResumePlay(); }));
}

// ---------------------------------------------------------------------------------------------------
// held item

void Player::SetItemId(std::optional<std::string> id) {
    itemId = std::move(id);
    if (!itemToolTip) return;
    if (!itemId) {
        itemToolTip->gameObject()->SetActive(false);
        return;
    }
    itemToolTip->gameObject()->SetActive(true);
    SpritePtr picture;
    if (const ItemItem* item = content_.FindItem(*itemId)) {
        playerItemState = &playerItemNormalState;
        picture = content_.Sprite(item->spriteFileName);
    } else {
        playerItemState = &playerItemSpecialState;
        if (const SpecialItemItem* special = content_.FindSpecialItem(*itemId))
            picture = content_.Sprite(special->spriteFileName);
    }
    itemToolTip->SetItemSprite(std::move(picture));
}

void Player::UseItem() {
    if (!setupError_.empty() || !itemId) return;
    const ItemItem* item = content_.FindItem(*itemId);
    if (!item) return;
    // Copied: SetItemId below must not leave us reading through a stale pointer.
    const int life = item->life, hungry = item->hungry;
    vitals.AddLife(static_cast<float>(life));
    vitals.AddHungry(static_cast<float>(hungry));
    links_.screen->ShowItemUseEffect(life, hungry);
    links_.story->ClearActiveTutorial(GUIDE_EAT_ITEM);
    SetItemId(std::nullopt);
    RefreshLifeBar();
    RefreshHungryBar();
}

void Player::SetSpecialItem(const std::string& id) {
    if (setupError_.empty()) links_.world->DisappearSpecialItem(id);
}

void Player::PlayerGetItemAni() {
    if (animator_) animator_->Play(STATE_PLAYER_GET_ITEM);
}

void Player::OnCollisionItem(engine::Collider& item) {
    TargetPositionToCurrentPosition();
    if (std::optional<std::string> id = links_.world->TakeItem(*item.gameObject())) SetItemId(std::move(id));
    onTriggerList.Remove(&item);
}

void Player::OnCollisionSpecialItem(engine::Collider& specialItem) {
    TargetPositionToCurrentPosition();
    if (std::optional<std::string> id = links_.world->TakeSpecialItem(*specialItem.gameObject()))
        SetItemId(std::move(id));
    onTriggerList.Remove(&specialItem);
}

void Player::TakeFromSupplier(GameObject& itemSupplier) {
    if (std::optional<std::string> id = links_.world->SupplyItem(itemSupplier)) {
        SetItemId(std::move(id));
        links_.story->ClearActiveTutorial(GUIDE_GET_ITEM);
    }
}

void Player::OnHitItemSpplier(GameObject& itemSupplier) {
    if (links_.world->SupplyCount(itemSupplier) <= 0) return;
    if (!links_.world->IsSteal(itemSupplier)) {
        TakeFromSupplier(itemSupplier);
        return;
    }
    // Play stops before the window opens, so a window that answers at once still resumes it.
    PausePlay();
    // The window keeps its answers past the frame: they reach the cat, and the supplier, only while
    // those live.
    engine::Handle<GameObject> supplier(&itemSupplier);
    auto steal = [this, supplier] {
        ResumePlay();
        if (supplier) TakeFromSupplier(*supplier.Get());
    };
    links_.screen->ShowConfirmPopUp("CONFIRM_POP_UP_STEAL", "CONFIRM_POP_UP_YES", "CONFIRM_POP_UP_NO",
                                    engine::Guarded(this, steal),
                                    engine::Guarded(this, [this] { ResumePlay(); }));
}

// ---------------------------------------------------------------------------------------------------
// quests

bool Player::acceptQuest(const std::string& questId) {
    if (const QuestItem* quest = content_.questDic ? content_.questDic->Find(questId) : nullptr)
        return quests.acceptQuest(*quest);
    QuestItem plain;  // a quest the table does not know has no talks
    plain.id = questId;
    return quests.acceptQuest(plain);
}

void Player::AddQuestList(const std::string& questId) {
    if (const QuestItem* quest = content_.questDic ? content_.questDic->Find(questId) : nullptr) {
        quests.AddQuestList(*quest);
        return;
    }
    QuestItem plain;
    plain.id = questId;
    quests.AddQuestList(plain);
}

bool Player::IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& returnQuestId) {
    returnQuestId = quests.IsInDialogueQuest(npcId);
    return returnQuestId.has_value();
}

// ---------------------------------------------------------------------------------------------------
// driver

nlohmann::json Player::State() const {
    Vec3 p = gameObject()->position();
    nlohmann::json touched = nlohmann::json::array();
    TouchedObjects live = onTriggerList;  // the driver must never read a collider destroyed since
    if (physics_) live.DropLeftWorld();
    for (const engine::Collider* c : live.list()) touched.push_back(c->gameObject()->name());
    return nlohmann::json{{"x", p.x},
                          {"y", p.y},
                          {"hungry", vitals.hungry},
                          {"life", vitals.life},
                          {"maxHungry", vitals.maxHungry},
                          {"maxLife", vitals.maxLife},
                          {"moveSpeed", movement_.MoveSpeed()},
                          {"itemId", itemId ? nlohmann::json(*itemId) : nlohmann::json(nullptr)},
                          {"enabled", enabled()},
                          {"isJoystick", movement_.IsJoystick()},
                          {"questList", quests.questList},
                          {"dialogueQuestDic", DialogueQuestDicToObject(quests.dialogueQuestDic)},
                          {"clearQuestList", quests.clearQuestList},
                          {"onTriggerList", touched},
                          // beyond the documented members: what a driver script checks after a car hit
                          {"isDecTime", isDecTime},
                          {"isPossibleCollisionCar", isPossibleCollisionCar},
                          {"isActiveInjruyMask", isActiveInjruyMask}};
}

void Player::RegisterAutomation() {
    if (automation_) automation_->SetStateMember("player", [this] { return State(); });
}

}  // namespace game
