#pragma once
// Every character of the town: one Npc per character record, children of the manager's object (so
// hiding that object hides them all). Decides at each day start and nightfall who stands in the town
// and how many conversations each grants, keeps the characters met on their own days, answers the
// like questions of quests, endings and tutorials, applies the stealing penalty, and saves and
// restores every character's liking and log.
// One per application (singleton, survives scene loads), created by the game loader after the world.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/core/SingleInstance.h"
#include "game/data/Dictionary.h"
#include "game/npc/Npc.h"

namespace game {

class NpcDialogueLink;
class NpcPlayLink;

class NpcManager : public SingleInstance<NpcManager, Survival::WhenRoot> {
  public:
    static constexpr const char* STATE_MEMBER = "npcs";  // the automation driver's member

    // The record under OBJECT_NPC_MANAGER_DATA.
    struct SaveData {
        std::map<std::string, Npc::SaveData> npcSaveDataDictionary;
        std::vector<std::string> dialogueNpcList;
    };

    // The manager's object; `setUp` fills `links` before Awake (in the game: NpcLinkSet::Install).
    static engine::Prefab Template(std::function<void(NpcManager&)> setUp = {});

    NpcManager();
    ~NpcManager() override;

    // --- set with the object ---
    engine::Prefab npcTemplate = Npc::Template();
    std::string npcVariableName = "%NAME%";  // replaced by a character's name in texts
    // Partners (not owned). `play` is needed for any conversation (without it a character is not
    // talked to); `dialogue` may stay null, see NpcDialogueLink.
    struct Links {
        NpcPlayLink* play = nullptr;
        NpcDialogueLink* dialogue = nullptr;
    };
    Links links;

    // --- state (readable by all, set only here) ---
    Dictionary<std::string, Npc*> NpcPool;     // by record id, in table order; characters not owned
    std::vector<std::string> DialogueNpcList;  // met on one of their days, first-met order

    void Init();  // builds the pool from the character table, every character hidden
    // Shows or hides each character; mornings hand out `dialogueMaxCount` conversations and gifts.
    void ActiveNpcs(int today, bool isMorning, int dialogueMaxCount);
    // Whether the character stands in the town on `today` at that half of the day.
    bool CheckActiveNpcs(const Npc& npc, int today, bool isMorning) const;
    void DialogueNpcAdd(const std::string& npcId);                // only on one of the character's own days
    bool NpcLikeLevelAndCheck(const std::string& questId) const;  // every pair holds (empty: true)
    bool NpcLikeLevelOrCheck(const std::string& questId) const;   // one pair holds (empty: false)
    void NpcLikeExpDec(int decLikeExp);  // the stealing penalty, characters marked for it only
    bool HasEndingLikeLevel() const;     // some character is at npcEndingLikeLevel
    int GetMaxNpcLikeLevel() const;      // highest LikeLevel; npcLikeMinLevel with no characters
    void UpdateNpcNpcAnimator();
    Npc* Find(const std::string& npcId) const;  // null when the pool lacks it

    // --- persistence (no flush here) ---
    engine::StoreStatus Save();
    SaveData MakeSaveData() const;
    // The stored record, or the new-run defaults when there is none or it is damaged. A character the
    // record lacks (content changed since) starts from the new-run defaults.
    void LoadSaveData();
    void NewRunDefaults(Npc& npc) const;

    nlohmann::json AutomationState() const;  // the driver's `npcs`: by character id

    void AwakeInstance() override;  // Init, driver member

  private:
};

void to_json(nlohmann::json& j, const NpcManager::SaveData& s);
void from_json(const nlohmann::json& j, NpcManager::SaveData& s);

}  // namespace game
