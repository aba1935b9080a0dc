/*
 * Builds one character per table record and keeps them in NpcPool, which the other methods walk or
 * search. Init needs GameData and fills the pool; at each change of the day ActiveNpcs asks
 * CheckActiveNpcs about every character. DialogueNpcAdd extends DialogueNpcList, and that list
 * widens what CheckActiveNpcs later answers. Saving copies the pool and the list into one record,
 * while loading writes into characters that already exist, so Init has to run before LoadSaveData.
 */
#include "game/npc/NpcManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/RunRecords.h"
#include "game/data/SecureStore.h"
#include "game/npc/NpcPlayLink.h"

namespace game {

engine::Prefab NpcManager::Template(std::function<void(NpcManager&)> setUp) {
    return [setUp = std::move(setUp)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("NpcManager", parent);
        auto* manager = root->AddComponent<NpcManager>();
        if (setUp) setUp(*manager);
        return root;
    };
}

NpcManager::NpcManager() = default;

NpcManager::~NpcManager() = default;

void NpcManager::AwakeInstance() {
    Init();
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

void NpcManager::Init() {
    NpcPool.Clear();
    // Without game data the pool stays empty, and the loops over it simply do nothing.
    if (!GameData::instance) return;
    for (const auto& [id, item] : GameData::instance->NpcDic()) {
        engine::GameObject* object = runtime().Instantiate(npcTemplate, gameObject());
        Npc* npc = object ? object->GetComponent<Npc>() : nullptr;
        // A template that gives no object, or one without an Npc, leaves this id out of the pool,
        // so Find answers null for it.
        if (!npc) continue;
        npc->manager = this;
        NpcPool.Add(id, npc);
    }
    // A second pass, so that by the time a character's Init runs the pool is complete and each
    // character in it has its manager.
    for (const auto& [id, npc] : NpcPool) {
        npc->Init(id);
        npc->gameObject()->SetActive(false);
        NewRunDefaults(*npc);
    }
}

Npc* NpcManager::Find(const std::string& npcId) const {
    // The pool stores pointers, so its Find gives a pointer to a pointer: the outer one is null
    // when the id is absent.
    Npc* const* npc = NpcPool.Find(npcId);
    return npc ? *npc : nullptr;
}

// --- the day --------------------------------------------------------------------------------------

bool NpcManager::CheckActiveNpcs(const Npc& npc, int today, bool isMorning) const {
    const NpcItem& item = npc.Item();
    const bool timeFits = (item.isAppearMorning && isMorning) || (item.isAppearNight && !isMorning);
    if (!timeFits) return false;
    const auto& days = item.activeDay;
    if (std::find(days.begin(), days.end(), today) != days.end()) return true;
    const bool met =
        std::find(DialogueNpcList.begin(), DialogueNpcList.end(), npc.Id) != DialogueNpcList.end();
    // Once met, a character stays available after its last listed day. With days 3 and 5, a met
    // character is absent on day 4 (5 < 4 fails) and present from day 6 on, while one not met is
    // absent on both. This reads back() as the last day, so the table must list days in ascending
    // order.
    return met && !days.empty() && days.back() < today;
}

void NpcManager::ActiveNpcs(int today, bool isMorning, int dialogueMaxCount) {
    for (const auto& [id, npc] : NpcPool) {
        npc->UpdateNpc(CheckActiveNpcs(*npc, today, isMorning));
        // At night both counts keep their current values, so what is left of the morning's
        // allowance carries over.
        if (isMorning) {
            npc->SupplyCount = dialogueMaxCount;
            npc->DialogueMaxCount = dialogueMaxCount;
        }
        // Checked after the counts are set, so a new morning allowance already applies. A count of
        // 0 leaves the markers as they were; it does not hide them.
        if (npc->DialogueMaxCount > 0) npc->SetMarkersActive(true);
    }
}

void NpcManager::DialogueNpcAdd(const std::string& npcId) {
    const Npc* npc = Find(npcId);
    if (!npc || !links.play) return;
    const auto& days = npc->Item().activeDay;
    if (std::find(days.begin(), days.end(), links.play->Day()) == days.end()) return;
    // Each id is kept once, at the position of its first meeting.
    if (std::find(DialogueNpcList.begin(), DialogueNpcList.end(), npcId) == DialogueNpcList.end())
        DialogueNpcList.push_back(npcId);
}

// --- like questions -------------------------------------------------------------------------------

namespace {

// A pair naming a character not in the town cannot hold.
bool PairHolds(const NpcManager& manager, const LikeNpcDictionaryItem& pair) {
    const Npc* npc = manager.Find(pair.npcId);
    return npc && npc->LikeLevel >= pair.likeLevel;
}

}  // namespace

bool NpcManager::NpcLikeLevelAndCheck(const std::string& questId) const {
    const QuestItem* quest = GameData::instance->QuestDic().Find(questId);
    if (!quest) return false;
    // Suppose the quest asks for level 2 of one character and 3 of another, and both are at 2:
    // this check fails on the second pair, while NpcLikeLevelOrCheck passes on the first.
    return std::all_of(quest->likeNpcArrays.begin(), quest->likeNpcArrays.end(),
                       [this](const LikeNpcDictionaryItem& pair) { return PairHolds(*this, pair); });
}

bool NpcManager::NpcLikeLevelOrCheck(const std::string& questId) const {
    const QuestItem* quest = GameData::instance->QuestDic().Find(questId);
    if (!quest) return false;
    return std::any_of(quest->likeNpcArrays.begin(), quest->likeNpcArrays.end(),
                       [this](const LikeNpcDictionaryItem& pair) { return PairHolds(*this, pair); });
}

void NpcManager::NpcLikeExpDec(int decLikeExp) {
    for (const auto& [id, npc] : NpcPool) {
        if (npc->Item().isNpcStealDecExp) npc->LikeDecExp(decLikeExp);
    }
}

bool NpcManager::HasEndingLikeLevel() const {
    const int ending = GameData::instance->GetSystem().npcEndingLikeLevel;
    for (const auto& [id, npc] : NpcPool) {
        // An exact match: a level past the ending level does not count.
        if (npc->LikeLevel == ending) return true;
    }
    return false;
}

int NpcManager::GetMaxNpcLikeLevel() const {
    int highest = GameData::instance ? GameData::instance->GetSystem().npcLikeMinLevel : 0;
    bool any = false;
    for (const auto& [id, npc] : NpcPool) {
        // The first character replaces the fallback instead of competing with it: with a fallback
        // of 1 and a single character at level 0, the result is 0.
        highest = any ? std::max(highest, npc->LikeLevel) : npc->LikeLevel;
        any = true;
    }
    return highest;
}

void NpcManager::UpdateNpcNpcAnimator() {
    for (const auto& [id, npc] : NpcPool) npc->SetNpcAnimator();
}

// --- persistence ----------------------------------------------------------------------------------

void NpcManager::NewRunDefaults(Npc& npc) const {
    const SystemItem& system = GameData::instance->GetSystem();
    npc.LikeExp = system.npcLikeMinExp;
    npc.LikeLevel = system.npcLikeMinLevel;
    npc.ShowedDialogueDictionary.clear();
    // Both ends are included, so levels 1 to 5 give five empty entries. The clear above drops
    // entries left from an earlier run.
    for (int level = system.npcLikeMinLevel; level <= system.npcEndingLikeLevel; ++level)
        npc.ShowedDialogueDictionary[level] = {};
}

NpcManager::SaveData NpcManager::MakeSaveData() const {
    SaveData record;
    // The map sorts by id, so the record does not keep the pool's table order.
    for (const auto& [id, npc] : NpcPool) record.npcSaveDataDictionary[id] = npc->ToSaveData();
    record.dialogueNpcList = DialogueNpcList;
    return record;
}

engine::StoreStatus NpcManager::Save() {
    return SecureStore::SetObject(SecureStore::Keys::OBJECT_NPC_MANAGER_DATA, MakeSaveData());
}

void NpcManager::LoadSaveData() {
    std::optional<SaveData> stored =
        SecureStore::GetObject<SaveData>(SecureStore::Keys::OBJECT_NPC_MANAGER_DATA);
    if (!stored) {
        // The pool may still carry liking and logs from the run played before, so every character
        // is reset, not just left alone.
        for (const auto& [id, npc] : NpcPool) NewRunDefaults(*npc);
        DialogueNpcList.clear();
        return;
    }
    for (const auto& [id, npc] : NpcPool) {
        // A character added to the content after the record was written starts as in a new run.
        if (!npc->LoadSaveData(stored->npcSaveDataDictionary)) NewRunDefaults(*npc);
    }
    // Ids are not compared with the pool: one whose character is gone stays in the list, matches
    // nobody in CheckActiveNpcs and is saved again.
    DialogueNpcList = std::move(stored->dialogueNpcList);
}

nlohmann::json NpcManager::AutomationState() const {
    // Starts as an object so that an empty pool reads as {} and not as null.
    nlohmann::json byId = nlohmann::json::object();
    for (const auto& [id, npc] : NpcPool) byId[id] = npc->AutomationState();
    return byId;
}

void to_json(nlohmann::json& j, const NpcManager::SaveData& s) {
    j = {{"npcSaveDataDictionary", s.npcSaveDataDictionary}, {"dialogueNpcList", s.dialogueNpcList}};
}

void from_json(const nlohmann::json& j, NpcManager::SaveData& s) {
    // at() throws when the key is missing, and get() when the type is wrong; the record check
    // below depends on that.
    s.npcSaveDataDictionary = j.at("npcSaveDataDictionary").get<std::map<std::string, Npc::SaveData>>();
    s.dialogueNpcList = j.at("dialogueNpcList").get<std::vector<std::string>>();
}

namespace {
// The characters' part of a run.
const RunRecordRegistration charactersRecord{SecureStore::Keys::OBJECT_NPC_MANAGER_DATA,
                                             [](const nlohmann::json& record) {
                                                 try {
                                                     // The converted value is dropped: the conversion is
                                                     // run only to see whether it throws.
                                                     record.get<NpcManager::SaveData>();
                                                     return true;
                                                 } catch (const std::exception&) {
                                                     return false;
                                                 }
                                             }};
}  // namespace

}  // namespace game
