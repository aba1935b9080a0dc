#pragma once
// The achievements: for every achievement of the table, whether it is cleared, across all runs. Quests
// and the save point's stages clear them as they happen, with a notice (AchievementsToastPopUpUI); on
// its first frame the manager catches up, silently, on what is already true (the quests of every
// character whose ending was reached, the stages already built). A cleared achievement stays cleared;
// each clear is written and flushed at once.
// One per application (singleton, survives scene loads), created by the game loader after the
// save-point upgrades, whose stage it reads. It reaches the reached endings through links.ending.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/core/SingleInstance.h"
#include "game/data/ILocalizationObsever.h"

namespace game {

class AchievementEndingLink;

struct AchievementManagerDef {
    std::string contentVariable = "%ITEM%";  // stands for the achievement's name in the notice text
    // Empty when the values can be used, else "achievementManager.<field>: <what is wrong>".
    std::string Validate() const;
};

class AchievementManager : public SingleInstance<AchievementManager, Survival::WhenRoot>,
                           public ILocalizationObsever {
  public:
    static constexpr const char* TOAST_TEXT = "ACHIEVEMENT_TOAST_POP_UI_CLEAR";
    static constexpr const char* STATE_MEMBER = "achievements";  // the automation driver's member

    // Achievement id -> cleared. Ordered by id; the table gives the order shown.
    using AchievementMap = std::map<std::string, bool>;

    // The record under OBJECT_ACHIEVEMENT_DATA.
    struct SaveData {
        AchievementMap achievementDictionary;
    };

    // The achievement of save point stage `level` (1 to 3); empty for any other level.
    static std::string SavePointAchievementId(int level);

    // The manager's object; `setUp` fills `links` before Awake.
    static engine::Prefab Template(AchievementManagerDef def = {},
                                   std::function<void(AchievementManager&)> setUp = {});

    explicit AchievementManager(AchievementManagerDef def = {});

    // --- set up with the object ---
    std::string contentVariable;
    // Partners (not owned). Without `ending` no ending counts as reached.
    struct Links {
        AchievementEndingLink* ending = nullptr;
    };
    Links links;

    // --- state ---
    // Every table id, plus ids a stored record kept from older content (never shown, never counted).
    AchievementMap achievementDictionary;
    std::string contentOriginal;  // the notice text in the current language, placeholder included
    std::string subjectId;        // the localized name of the last achievement cleared; empty at start
    const AchievementMap& AchievementDictionary() const { return achievementDictionary; }
    bool IsClear(const std::string& achievementId) const;  // false for an id the map lacks

    // --- clearing ---
    // Clears one achievement and saves; with `isToastShow`, the notice names it. An id the map lacks,
    // or one already cleared, does nothing at all (no notice, no write).
    void ClearAchievement(const std::string& achievementId, bool isToastShow);
    // The achievement of the stage in effect, with a notice; right after a level up.
    void CheckAchievementSavePoint();
    // The achievements of the stage in effect and of every lower one, silently.
    void CheckAchievementAllSavePoint();
    // Silently, the achievements of every quest of each character whose ending has been reached. An
    // ending or quest id the tables no longer have is skipped.
    void CheckAchievementAllQuest();
    void CheckAllAchievement();  // the quests, then the stages
    // The cleared achievements of the table; ids kept from older content do not count, so the score
    // never exceeds the table's size.
    int CalculateClearAchievement() const;

    // --- persistence ---
    // The stored map with every table id it lacks added uncleared (ids the table lost stay), or every
    // table id uncleared when nothing (or a damaged record) is stored.
    void LoadSaveData();
    engine::StoreStatus Save();  // writes the record and flushes the store

    void Notify() override;  // contentOriginal in the new language

    nlohmann::json AutomationState() const;  // the whole map, id -> cleared

    void AwakeInstance() override;  // LoadSaveData, language, driver member
    void Start() override;          // the first-frame catch-up
    void OnDestroyInstance() override;

  private:
    int UpgradeLevel() const;  // the save point's stage in effect; 0 without upgrades
    void ShowToast(const std::string& achievementId, const std::string& text);
};

void to_json(nlohmann::json& j, const AchievementManager::SaveData& s);
void from_json(const nlohmann::json& j, AchievementManager::SaveData& s);

}  // namespace game
