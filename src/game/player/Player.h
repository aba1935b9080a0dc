#pragma once
// The cat: its hunger and life, how it moves (a tapped walk target that the path agent steers to, or
// the joystick pushing its body), what it does with the objects it touches, the one thing it carries
// and the quests it holds. Built with Template(); the world clock drives its day (GameStart, Sleep,
// NightOverIsDead) and windows pause it (StopTime / StartTime).
//
// "Suspended" below means: switched off (no frame or physics-step calls), walk target reset to where
// it stands, vitals not draining. Switched on again, it never walks on to an old target.
//
// Per frame while switched on: movement (joystick walk pose, or touch: agent velocity, taps, walk
// pose), then the drain, then the injury check; after every object's frame, the bubble step.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/player/CatMovement.h"
#include "game/player/PlayerContent.h"
#include "game/player/PlayerDef.h"
#include "game/player/PlayerItemNormalState.h"
#include "game/player/PlayerItemSpecialState.h"
#include "game/player/PlayerLinks.h"
#include "game/player/PlayerQuests.h"
#include "game/player/PlayerSaveData.h"
#include "game/player/PlayerTags.h"
#include "game/player/PlayerVitals.h"
#include "game/player/TouchedObjects.h"
#include "game/player/WalkPose.h"

namespace engine {
class Animator;
class Automation;
class CapsuleCollider;
class Collider;
class GameObject;
class Input;
class PathAgent;
class PhysicsWorld;
class RenderSystem;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemToolTip;

class Player : public engine::Behaviour, public PlayerTags {
  public:
    using SaveData = PlayerSaveData;
    static constexpr const char* ROUTINE_BLINK = "CollisionCarAni";
    static constexpr const char* INVOKE_UNDER_ATTACK = "unActiveUnderAttackUI";
    static constexpr const char* INVOKE_STOP_CAR_ANI = "StopCollisionCarAni";
    static constexpr const char* ROUTINE_PUSH = "PushOutOfLane";
    static constexpr float PUSH_SECONDS = 0.15f;  // game seconds the push slides the cat to the kerb

    // The cat's object tree: "Player" (tag "Player": sprite, an animator when the content has the
    // controller def.runtimeAnimatorFileName, a dynamic body whose solid contact capsule walls stop,
    // path agent, this behaviour) with the walk-target marker "TargetObject" and the bubble
    // "ItemToolTip" (tag "PlayerItem", with the picture slot "ItemSprite") as children: they live and
    // die with the cat and go wherever it is kept across scene loads.
    static engine::Prefab Template(PlayerDef def, PlayerContent content, PlayerLinks links);

    Player(PlayerDef def, PlayerContent content, PlayerLinks links);
    ~Player() override;

    // --- scene references (set by Template; public so a scene may build its own cat) ---
    engine::GameObject* targetObject = nullptr;  // walk-target marker
    ItemToolTip* itemToolTip = nullptr;          // the bubble; its object has the tag "PlayerItem"
    engine::CapsuleCollider* contactCapsule = nullptr;
    std::string carCollisionSoundFileName;
    float targetDistance = 0.1f;
    float touchModeColliderSize = 0.5f;
    float joystickModeColliderSize = 0.75f;

    // Empty when the cat is set up; otherwise what is missing (def, content or a link). While it is
    // not empty the cat stays switched off and does nothing.
    const std::string& setupError() const { return setupError_; }

    // --- vitals ---
    float Life() const { return vitals.life; }
    float Hungry() const { return vitals.hungry; }
    float MaxLife() const { return vitals.maxLife; }
    float MaxHungry() const { return vitals.maxHungry; }
    float InjuryLife() const { return vitals.injuryLife; }
    float MoveSpeed() const { return movement_.MoveSpeed(); }
    bool IsDecTime() const { return isDecTime; }
    bool IsPossibleCollisionCar() const { return isPossibleCollisionCar; }
    bool IsActiveInjruyMask() const { return isActiveInjruyMask; }
    const PlayerVitals& Vitals() const { return vitals; }

    // The morning: joystick window, touched list emptied, overlay off, placed at `startPosition`,
    // today's rates, upgraded maxima (filled up on day 1 only), bars, bubble, display inert, then
    // suspended while "player_awake" plays (StopAwakeAni resumes).
    void GameStart(engine::Vec2 startPosition, bool isActiveRain);
    void SetActiveRainyDay(bool active);
    // Take the amount away (never below 0) and refresh the bar; death is noticed by the next drain.
    void DecLife(float life);
    void DecHungry(float hungry);
    void RecoveryHungry();  // + SystemItem.adRecoveryHungry, capped
    // Suspends, plays "player_sleep", recovers unless the night ran out, and saves.
    void Sleep(bool isNightOver);
    // The missed-night penalty on life and hunger; true when it killed the cat.
    bool NightOverIsDead();
    // A car touched the cat: ignored during the grace period; otherwise sound, buzz, damage, hit
    // overlay, blinking, and the timers that end the overlay and the grace period.
    void OnCollisionCar();
    void StartTime();     // switched on, draining
    void StopTime();      // suspended
    void PlayAwakeAni();  // without that animation the cat wakes at once
    void StopAwakeAni();  // end of "player_awake": idle, resumed, display active
    void PlaySleepAni();
    void unActiveUnderAttackUI();
    void StopCollisionCarAni();  // ends the grace period and the blinking
    // Writes the record under OBJECT_PLAYER_DATA (flushing is the caller's); the store's answer.
    engine::StoreStatus Save();
    SaveData MakeSaveData() const;
    // The stored record, or a new run's values when there is none (or it is damaged).
    void LoadSaveData();

    // --- movement and interaction ---
    void UpdateEnableJoystick();  // control mode from the store's IS_ENABLE_JOYSTICK
    void TargetPositionToCurrentPosition();
    void InteractionJoystickButton();
    void SetActiveCollider(bool isActive);
    void OnCollisionInteractionIcon(engine::GameObject& icon);
    bool IsJoystick() const { return movement_.IsJoystick(); }
    engine::Vec2 Direction() const { return movement_.Direction(); }
    engine::Vec3 TargetPosition() const { return movement_.TargetPosition(); }
    const TouchedObjects& OnTriggerList() const { return onTriggerList; }
    // Movement direction this frame and the pose it chose (tests and the driver).
    const WalkPose& CurrentWalkPose() const { return movement_.CurrentWalkPose(); }

    // --- held item ---
    const std::optional<std::string>& GetItemId() const { return itemId; }
    void SetItemId(std::optional<std::string> itemId);
    void UseItem();  // eats the carried food
    void SetSpecialItem(const std::string& itemId);
    void PlayerGetItemAni();
    PlayerItemState& CurrentItemState() { return *playerItemState; }

    // --- quests ---
    bool acceptQuest(const std::string& questId);
    void AddQuestList(const std::string& questId);
    bool IsInQuestCompleteList(const std::string& questId) const {
        return quests.IsInQuestCompleteList(questId);
    }
    bool IsInQuestList(const std::string& questId) const { return quests.IsInQuestList(questId); }
    bool IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& returnQuestId);
    bool OtherNpcDialogue(const std::string& questId) const { return quests.OtherNpcDialogue(questId); }
    void QuestClear(const std::string& questId) { quests.QuestClear(questId); }
    const PlayerQuests& Quests() const { return quests; }

    // --- for the held-item states ---
    const PlayerContent& Content() const { return content_; }
    const PlayerLinks& Links() const { return links_; }

    // The automation driver's `player` member.
    nlohmann::json State() const;

    // Lifecycle.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void Suspend();
    void Resume();
    // A window of the cat's own opens or closes over play: the world clock and the cat together.
    void PausePlay();
    void ResumePlay();
    void RefreshLifeBar();
    void RefreshHungryBar();
    void Drain();
    void UpdateInjuryMask();
    // The collider a tap at `p` acts on: the thing whose shown icon picture is under it, else the
    // top-most one under it, looking through icon areas. `onIcon` (may be null) tells which.
    engine::Collider* TapTarget(engine::Vec2 p, bool* onIcon = nullptr) const;
    // The contact area of the thing an icon area stands for (its parent) when `p` lies on one of the
    // icon's shown, not fully faded pictures; else null.
    static engine::Collider* IconThingAt(const engine::GameObject& icon, engine::Vec2 p);
    void HandleTap();
    void ItemBubbleStep();
    void PlaceItemToolTip();
    // Interactions shared by the tap table and the interaction button.
    void InteractSavePoint();
    void InteractNpc(engine::GameObject& npc);
    void InteractSavePointUpgradeNpc();
    void InteractItemBubble();
    void OnCollisionItem(engine::Collider& item);
    void OnCollisionSpecialItem(engine::Collider& specialItem);
    void OnHitItemSpplier(engine::GameObject& itemSupplier);
    void TakeFromSupplier(engine::GameObject& itemSupplier);
    engine::Routine CollisionCarAni();
    // A counted hit by the car whose hit area is `carArea`: out of the lane to the kerb, so the next car
    // does not find the cat still standing there. A walking cat walks on from there.
    void PushOutOfLane(engine::GameObject& carArea);
    engine::Routine SlideTo(engine::Vec2 from, engine::Vec2 to);
    void FadeAlphaObject(engine::GameObject& object, float alpha);
    void RegisterAutomation();

    PlayerDef def_;
    PlayerContent content_;
    PlayerLinks links_;
    std::string setupError_;

    // vitals
    PlayerVitals vitals;
    bool isActiveInjruyMask = false;
    bool isDecTime = false;
    bool isPossibleCollisionCar = true;
    float underAttackUIShowTime = 0.0f;
    float noCarCollisionTime = 0.0f;

    // movement (speed, walk target, control mode, walk pose)
    CatMovement movement_;
    TouchedObjects onTriggerList;
    // The icon areas the cat stands in, whose icons it has shown: their pictures answer taps.
    std::vector<engine::Handle<engine::GameObject>> nearIcons_;
    bool tapHandled_ = false;  // this frame's tap went through the tap handling (touch mode)
    float itemToolTipY = 0.0f;
    int pointerId = 0;

    // held item and quests
    std::optional<std::string> itemId;
    PlayerItemNormalState playerItemNormalState;
    PlayerItemSpecialState playerItemSpecialState;
    PlayerItemState* playerItemState = &playerItemNormalState;
    PlayerQuests quests;

    // found at Awake (not owned)
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::Input* input_ = nullptr;
    engine::PhysicsWorld* physics_ = nullptr;
    engine::Automation* automation_ = nullptr;
    int awakeEventHandle_ = 0;
};

}  // namespace game
