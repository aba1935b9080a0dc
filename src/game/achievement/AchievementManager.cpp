/*
 * Keeps a map from achievement id to cleared flag, loads it on awake and writes it back after
 * every new clear. The checks for quests and save point stages work out which ids are due and pass
 * them to ClearAchievement, the one place that sets a flag to true during play. That method
 * ignores unknown and already cleared ids, so the checks can run repeatedly without extra notices
 * or writes. The map must be loaded before any check runs, which is why loading happens in
 * AwakeInstance and the catch-up in Start.
 */
#include "game/achievement/AchievementManager.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/achievement/AchievementEndingLink.h"
#include "game/achievement/AchievementsToastPopUpUI.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/hud/HudFormat.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindow.h"
#include "game/upgrade/SavePointUpgradeManager.h"

namespace game {

namespace {

// Null until GameData exists; callers then treat the table as having no entries.
const Dictionary<std::string, AchievementItem>* Table() {
    return GameData::instance ? &GameData::instance->AchievementDic() : nullptr;
}

}  // namespace

std::string AchievementManagerDef::Validate() const {
    // The placeholder is what ShowToast's text is searched for, so an empty one could not mark
    // where the name belongs.
    if (contentVariable.empty()) return "achievementManager.contentVariable: empty";
    return {};
}

std::string AchievementManager::SavePointAchievementId(int level) {
    if (level < 1 || level > 3) return {};
    return "ACHIEVEMENT_" + std::to_string(level);
}

engine::Prefab AchievementManager::Template(AchievementManagerDef def,
                                            std::function<void(AchievementManager&)> setUp) {
    // The captured def is copied into the component, not moved, so the same prefab can create
    // further managers.
    return [def = std::move(def), setUp = std::move(setUp)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("AchievementManager", parent);
        auto* manager = root->AddComponent<AchievementManager>(def);
        // Runs once the component exists, so the callback can write to its members, before the
        // object is handed to the caller.
        if (setUp) setUp(*manager);
        return root;
    };
}

AchievementManager::AchievementManager(AchievementManagerDef def)
    : contentVariable(std::move(def.contentVariable)) {}

void AchievementManager::AwakeInstance() {
    // Must precede the checks in Start: ClearAchievement skips ids the map lacks, so with an empty
    // map they would clear nothing.
    LoadSaveData();
    if (LocalizationManager::instance) LocalizationManager::instance->registerObserver(this);
    // Fills the notice text at once instead of waiting for a language change to call back.
    Notify();
    subjectId.clear();
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

void AchievementManager::Start() {
    // Conditions met before this launch (or in a record brought in from elsewhere) are honoured.
    CheckAchievementAllQuest();
    CheckAchievementAllSavePoint();
}

void AchievementManager::OnDestroyInstance() {
    // The observer was registered as a plain pointer to this object, so it has to be withdrawn
    // before the object goes. The manager is looked up again because it may already be gone.
    if (LocalizationManager::instance) LocalizationManager::instance->RemoveObserver(this);
}

void AchievementManager::Notify() {
    // Stores the text with its placeholder still in it, so one lookup per language serves every
    // later notice.
    contentOriginal = ShellWindow::Localized(TOAST_TEXT);
}

bool AchievementManager::IsClear(const std::string& achievementId) const {
    auto found = achievementDictionary.find(achievementId);
    return found != achievementDictionary.end() && found->second;
}

// --- clearing -------------------------------------------------------------------------------------

void AchievementManager::ClearAchievement(const std::string& achievementId, bool isToastShow) {
    auto entry = achievementDictionary.find(achievementId);
    // This test is what makes clearing repeatable: a second call for the same id ends here, before
    // the notice and the write.
    if (entry == achievementDictionary.end() || entry->second) return;
    const Dictionary<std::string, AchievementItem>* table = Table();
    const AchievementItem* item = table ? table->Find(achievementId) : nullptr;
    // An id kept only from an older record has no name to announce; it is still cleared.
    subjectId = item ? ShellWindow::Localized(item->subjectLocalizationId) : achievementId;
    // With the text "Done: %ITEM%" and the name "Survivor", the notice reads "Done: Survivor". The
    // stored original is not altered, so the next notice can use it again.
    if (isToastShow)
        ShowToast(achievementId, HudFormat::ReplaceAll(contentOriginal, contentVariable, subjectId));
    entry->second = true;
    Save();
}

void AchievementManager::ShowToast(const std::string& achievementId, const std::string& text) {
    CanvasManager* shell = CanvasManager::instance;
    // Without a shell or a notice window the announcement is dropped; the caller still records the
    // clear.
    if (!shell || !shell->achievementsToastPopUpUI) return;
    shell->achievementsToastPopUpUI->Init(achievementId, text);
}

int AchievementManager::UpgradeLevel() const {
    return SavePointUpgradeManager::instance ? SavePointUpgradeManager::instance->UpgradeLevel() : 0;
}

void AchievementManager::CheckAchievementSavePoint() {
    // Takes the current stage alone: at level 2 this is ACHIEVEMENT_2, and ACHIEVEMENT_1 is left
    // to the catch-up. Levels outside 1 to 3 give an empty id and nothing happens.
    const std::string id = SavePointAchievementId(UpgradeLevel());
    if (!id.empty()) ClearAchievement(id, true);
}

void AchievementManager::CheckAchievementAllSavePoint() {
    const int level = UpgradeLevel();
    if (SavePointAchievementId(level).empty()) return;  // no stage built, or past the three that count
    // Level 2 clears ACHIEVEMENT_1 and ACHIEVEMENT_2. Stages already cleared cost no write, while
    // each new one is saved separately.
    for (int l = 1; l <= level; ++l) ClearAchievement(SavePointAchievementId(l), false);
}

void AchievementManager::CheckAchievementAllQuest() {
    if (!links.ending || !GameData::instance) return;
    const GameData& data = *GameData::instance;
    // Goes from ending to character to quests to achievement, and a broken step skips just that
    // entry. Two endings of the same character visit the same quests twice, which is harmless
    // because the second clear does nothing.
    for (const std::string& endingId : links.ending->ClearEndingIdList()) {
        // A reached ending the table no longer has (older content) names no character.
        const EndingItem* ending = data.EndingDic().Find(endingId);
        if (!ending) continue;
        const NpcItem* npc = data.NpcDic().Find(ending->npcId);
        if (!npc) continue;  // the survival and death endings
        for (const NpcQuestDictionaryItem& entry : npc->questArrays) {
            const QuestItem* quest = data.QuestDic().Find(entry.questId);
            if (quest) ClearAchievement(quest->achievementId, false);
        }
    }
}

void AchievementManager::CheckAllAchievement() {
    CheckAchievementAllQuest();
    CheckAchievementAllSavePoint();
}

int AchievementManager::CalculateClearAchievement() const {
    const Dictionary<std::string, AchievementItem>* table = Table();
    if (!table) return 0;
    int count = 0;
    // Walks the table rather than the map: with A and B in the table and A and an old id O
    // cleared, the count is 1.
    for (const auto& [id, item] : *table)
        if (IsClear(id)) ++count;
    return count;
}

// --- persistence ----------------------------------------------------------------------------------

void AchievementManager::LoadSaveData() {
    std::optional<SaveData> stored =
        SecureStore::GetObject<SaveData>(SecureStore::Keys::OBJECT_ACHIEVEMENT_DATA);
    // Starts from an empty map when nothing could be read, so a reload never mixes with flags held
    // before.
    achievementDictionary = stored ? std::move(stored->achievementDictionary) : AchievementMap{};
    // emplace leaves existing keys alone, so a stored true survives. A record with A cleared and a
    // table of A and B gives A true, B false.
    if (const Dictionary<std::string, AchievementItem>* table = Table())
        for (const auto& [id, item] : *table) achievementDictionary.emplace(id, false);
}

engine::StoreStatus AchievementManager::Save() {
    engine::StoreStatus written =
        SecureStore::SetObject(SecureStore::Keys::OBJECT_ACHIEVEMENT_DATA, SaveData{achievementDictionary});
    // A failed write returns its own status and skips the flush.
    if (!written.ok()) return written;
    return SecureStore::Save();
}

nlohmann::json AchievementManager::AutomationState() const {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [id, cleared] : achievementDictionary) map[id] = cleared;
    return map;
}

// --- record ---------------------------------------------------------------------------------------

void to_json(nlohmann::json& j, const AchievementManager::SaveData& s) {
    j = {{"achievementDictionary", s.achievementDictionary}};
}

// Throws when the key is missing or a value is not a boolean, so a malformed record is not read as
// a set of uncleared achievements. Clearing first keeps old entries of the target out of the
// result.
void from_json(const nlohmann::json& j, AchievementManager::SaveData& s) {
    s.achievementDictionary.clear();
    for (const auto& [id, cleared] : j.at("achievementDictionary").items())
        s.achievementDictionary[id] = cleared.get<bool>();
}

}  // namespace game
