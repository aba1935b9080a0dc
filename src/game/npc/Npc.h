#pragma once
// One character of the town and its relationship with the cat: like level and experience, today's
// conversations and gifts, and the log of every line it has shown, per like level. A contact picks the
// conversation (a quest's, the level's, or the last one at the ending level); the select window then
// leads to a favour or a present, whose outcome changes the liking and drives the dialogue windows,
// effects, tutorials, quests, achievements and the cat's life.
//
// A scene object (tag "Npc") with a sprite, a capsule trigger sized to the sprite, an animator, and the
// markers `toolTip` and `interactionIcon`. Created, activated, counted and saved by NpcManager, which
// it reaches through `manager` (set before Init). Content lookups assume complete content.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CapsuleCollider;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class NpcManager;
struct NpcItem;
struct SystemItem;

class Npc : public engine::Behaviour {
  public:
    static constexpr const char* TAG_NPC = "Npc";
    static constexpr const char* PLAYER_NON_ITEM = "PLAYER_NON_ITEM";  // dialogue record: nothing to give
    static constexpr const char* POP_UP_MAX_LIKE_LEVEL = "POP_UP_MAX_LIKE_LEVEL";
    static constexpr const char* POP_UP_OK = "POP_UP_OK";
    static constexpr const char* TUTORIAL_ACTIVE_GUIDE_4 = "TUTORIAL_ACTIVE_GUIDE_4";  // a favour asked
    static constexpr const char* TUTORIAL_ACTIVE_GUIDE_5 = "TUTORIAL_ACTIVE_GUIDE_5";  // a present given
    static constexpr const char* ROUTINE_COLLIDER_SIZE = "UpdateBoxColliderSize";
    static constexpr double EFFECT_SECONDS = 1.2;  // real time an effect stays up
    // Life a refused favour costs the cat (a fist present costs SystemItem.fistDecLife instead).
    static constexpr float FAVOR_FIST_DEC_LIFE = 5.0f;

    // The persistent part, stored inside NpcManager's record.
    struct SaveData {
        int likeLevel = 0;
        int likeExp = 0;
        std::map<int, std::vector<std::string>> showedDialogueDictionary;
        bool operator==(const SaveData&) const = default;
    };

    // The template NpcManager clones: "Npc" (tag TAG_NPC, sprite, capsule trigger, animator, this
    // behaviour) with the children "ToolTip" and "InteractionIcon". Hidden until UpdateNpc(true).
    static engine::Prefab Template(std::string punchSoundFileName = "npc_punch");

    explicit Npc(std::string punchSoundFileName = "npc_punch");

    // --- state ---
    std::string Id;  // NpcItem id; also the object's name and the text id of the character's name
    int LikeLevel = 0;
    int LikeExp = 0;           // 0 .. npcLikeMaxExp - 1 within LikeLevel
    int DialogueMaxCount = 0;  // conversations left today
    bool IsSelectDialogue = false;
    // Per level, the line ids shown, each once, in first-shown order (ascending levels).
    std::map<int, std::vector<std::string>> ShowedDialogueDictionary;
    int SupplyCount = 0;  // gifts left today

    // --- set with the object ---
    NpcManager* manager = nullptr;                  // not owned
    engine::GameObject* toolTip = nullptr;          // shown while conversations are left
    engine::GameObject* interactionIcon = nullptr;  // shown and hidden with toolTip
    std::string punchSoundFileName;

    // --- set-up and display ---
    void Init(const std::string& id);    // names the object and places it at its record's (x, y)
    void UpdateNpc(bool active);         // animator, shown or hidden; shown: trigger resized at frame end
    void SetNpcAnimator();               // the controller named by GetCharactorAnimation()
    void SetMarkersActive(bool active);  // toolTip and interactionIcon together
    SaveData ToSaveData() const;
    // Copies the entry under Id; false (nothing changed) when `saved` lacks it.
    bool LoadSaveData(const std::map<std::string, SaveData>& saved);

    // --- conversation ---
    void Collision();  // a contact (the caller has stopped the world clock)
    void Dialogue(bool isSelectDialogue, const std::vector<std::string>& dialogueList);
    void FavorDialogue();      // the select window's favour button
    void PresentDialogue();    // the select window's present button
    void CheckLikeMaxLevel();  // offers the ending level at the maximum level

    // --- liking and queries ---
    void LikeIncExp(int argExp);  // may raise several levels; capped at npcLikeMaxLevel with 0 exp
    void LikeDecExp(int argExp);  // down to 0 within the level; never lowers the level
    std::string GetPortraitSpriteId() const;    // by level-keyed choice; empty when none listed
    std::string GetCharactorAnimation() const;  // by level-keyed choice; empty when none listed
    std::string GetDialogue() const;  // the whole log, "<speaker> : <line>\n" per entry, localised now

    // Appends the ids not yet logged under `likeLevel`, in order (a level not yet listed is added).
    void RecordDialogue(int likeLevel, const std::vector<std::string>& ids);
    const NpcItem& Item() const;  // its record

    // The automation driver's entry: id, likeLevel, likeExp, dialogueMaxCount, supplyCount, active.
    nlohmann::json AutomationState() const;

    void Awake() override;

  private:
    bool QuestComplete(const std::string& questId);
    void QuestReword(const std::string& questId);
    void PresentDialogueEndAction();
    void NonePresentDialogueEndAction();
    void NoItemPresentDialogueEndAction();
    engine::Routine UpdateBoxColliderSize();
    engine::Routine HeartIdle();
    engine::Routine BadIdle();
    engine::Routine PresentFistIdle();
    engine::Routine FavorFistIdle();
    const SystemItem& System() const;

    engine::SpriteRenderer* sprite_ = nullptr;
    engine::CapsuleCollider* collider_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

void to_json(nlohmann::json& j, const Npc::SaveData& s);
void from_json(const nlohmann::json& j, Npc::SaveData& s);

}  // namespace game
