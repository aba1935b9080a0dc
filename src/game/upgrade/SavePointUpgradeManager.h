#pragma once
// The save point's stages: which stage is in effect, what the upgrade character still wants for the
// next one, and what the stage grants the cat. The cat brings the owed items one at a time; once the
// last one is handed over the next stage takes effect the following morning (new picture and place, a
// toast, higher maxima, speed, sleep recovery and daily conversations). Stages survive new runs.
// One per application (singleton, survives scene loads), created by the game loader after the
// characters and endings. It owns the save point and the upgrade character (children of its object).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/core/SingleInstance.h"
#include "game/data/SavePointUpgradeItem.h"

namespace engine {
class GameObject;
}

namespace game {

class SavePoint;
class SavePointUpgradePlayLink;

struct SavePointUpgradeManagerDef {
    std::string itemVariable = "%ITEM%";                  // kept for the texts; the game applies none
    std::string npcSound = "npc_upgrade_greeting";        // clip played at every talk
    std::string npcSpriteFileName = "npc_upgrade_stand";  // the upgrade character's picture
    // Empty when the values can be used, else "savePointUpgradeManager.<field>: <what is wrong>".
    std::string Validate() const;
};

class SavePointUpgradeManager : public SingleInstance<SavePointUpgradeManager, Survival::WhenRoot> {
  public:
    static constexpr const char* TAG_SAVE_POINT_UPGRADE_NPC = "SavePointUpgradeNpc";
    static constexpr const char* TUTORIAL_ACTIVE_GUIDE_3 = "TUTORIAL_ACTIVE_GUIDE_3";
    static constexpr const char* MAX_LEVEL_TEXT = "SAVE_POINT_UPGRADE_UI_MAX_LEVEL";
    static constexpr const char* COMPLETE_TEXT = "SAVE_POINT_UPGRADE_UI_COMPLETE";
    static constexpr const char* NO_ITEM_TEXT = "SAVE_POINT_UPGRADE_UI_NO_ITEM";
    static constexpr const char* STATE_MEMBER = "savePoint";  // the automation driver's member

    // One owed item; entries stay (at 0) once paid so the owed-items text keeps listing them.
    struct UpgradeItemCount {
        std::string itemId;
        int count = 0;
        bool operator==(const UpgradeItemCount&) const = default;
    };
    // Items still owed, in the stage record's order (the text lists them so).
    using UpgradeItemDic = std::vector<UpgradeItemCount>;

    // The record under OBJECT_SAVE_POINT_UPGRADE_DATA.
    struct SaveData {
        int upgradeLevel = 0;
        UpgradeItemDic upgradeItemDic;
        bool isShowToast = true;
        bool isStartUpgrade = false;
        bool isLevelUp = false;
    };

    // The manager's object with its save point and upgrade character as children; `setUp` fills
    // `links` before Awake (in the game: SavePointUpgradeLinkSet::Install).
    static engine::Prefab Template(SavePointUpgradeManagerDef def = {},
                                   std::function<void(SavePointUpgradeManager&)> setUp = {});

    explicit SavePointUpgradeManager(SavePointUpgradeManagerDef def = {});
    ~SavePointUpgradeManager() override;

    // --- set up with the object ---
    SavePoint* savePoint = nullptr;                     // child "SavePoint"
    engine::GameObject* savePointUpgradeNpc = nullptr;  // child tagged TAG_SAVE_POINT_UPGRADE_NPC
    std::string itemVariable;
    std::string npcSound;
    // Partners (not owned). Without `play` the upgrade character cannot be talked to.
    struct Links {
        SavePointUpgradePlayLink* play = nullptr;
    };
    Links links;

    // --- state (saved) ---
    int upgradeLevel = 0;         // index into SystemItem.savePointUpgradeList, never past its last entry
    bool isLevelUp = false;       // everything owed is paid; the next stage takes effect next morning
    bool isShowToast = true;      // this stage's toast was shown
    bool isStartUpgrade = false;  // the cat has talked to the character at this stage
    UpgradeItemDic upgradeItemDic;

    int UpgradeLevel() const { return upgradeLevel; }

    // --- persistence (no flush here) ---
    void Init();  // not levelled up; the upgrade character to its SYSTEM place
    engine::StoreStatus Save();
    // The stored record, or a new save point: stage 0 owing stage 0's items, toast counted as shown.
    // A stored stage past the current list (content shrank) is taken as the top stage.
    void LoadSaveData();
    SaveData MakeSaveData() const;

    // Bonuses of the stage in effect (none when the list names no record).
    SavePointUpgradeAbility GetSavePointUpgradeAbility() const;

    // --- morning steps, in this order ---
    void UpdateLevel();      // a paid stage becomes the next one
    void UpdateToast();      // the stage's toast, once
    void UpdateSavePoint();  // the stage's picture and place

    // The cat talks to the upgrade character (play already suspended).
    void CollisionSavePointUpgardeNpc();
    // The window's give button: hands over the item in the cat's mouth if it is owed.
    void GiveAction();

    // The owed items, one "<name> x <count>" line each, in order; empty when nothing is listed.
    std::string OwedItemsText() const;
    // Record of the stage in effect; null when the list names none.
    const SavePointUpgradeItem* CurrentStage() const;
    // Where the save point stands now (world units); the origin when there is no stage.
    engine::Vec2 SavePointPosition() const;

    nlohmann::json AutomationState() const;  // upgradeLevel, isLevelUp, upgradeItemDic, x, y

    void AwakeInstance() override;  // Init, LoadSaveData, driver member

  private:
    void SavePointUpgradeExitAction();  // hides the window, play resumes
    void NoItemAction();
    void ShowSingleLine(const char* localizationId);
    const SavePointUpgradeItem* StageAt(int level) const;
    static UpgradeItemDic ItemsOf(const SavePointUpgradeItem* stage);
    int TopLevel() const;  // last index of the list, -1 when empty

    SavePointUpgradeManagerDef def_;
};

void to_json(nlohmann::json& j, const SavePointUpgradeManager::SaveData& s);
void from_json(const nlohmann::json& j, SavePointUpgradeManager::SaveData& s);

}  // namespace game
