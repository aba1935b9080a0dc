/*
 * Keeps a true or false flag for each pair of character and item and stores the whole map as one
 * object through SecureStore. AwakeInstance loads it and fills the gaps from the game tables; Save
 * writes it back, and the changes stay in memory until then.
 */
#include "game/directory/NpcLikeItemADManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"

namespace game {

engine::Prefab NpcLikeItemADManager::Template() {
    return [](engine::GameObject* parent) {
        // Uses the parent's runtime when there is one, so the new object lives in the same runtime
        // as its parent.
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("NpcLikeItemADManager", parent);
        root->AddComponent<NpcLikeItemADManager>();
        return root;
    };
}

void NpcLikeItemADManager::AwakeInstance() {
    LoadSaveData();
}

void NpcLikeItemADManager::LoadSaveData() {
    std::optional<SaveData> stored =
        SecureStore::GetObject<SaveData>(SecureStore::Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA);
    npcItemAdDictionary = stored ? std::move(stored->npcItemAdDictionary) : AdMap{};
    const GameData* data = GameData::instance;
    // Without ready tables the stored flags are kept as loaded, with no gaps filled.
    if (!data || !data->IsReady()) return;
    for (const auto& [npcId, npc] : data->NpcDic()) {
        std::map<std::string, bool>& flags = npcItemAdDictionary[npcId];
        // emplace leaves an existing key alone, so a stored true survives and only new items start
        // as false. The [] above likewise adds a row for a new character.
        for (const auto& [itemId, item] : data->ItemDic()) flags.emplace(itemId, false);
    }
}

engine::StoreStatus NpcLikeItemADManager::Save() {
    return SecureStore::SetObject(SecureStore::Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA,
                                  SaveData{npcItemAdDictionary});
}

void to_json(nlohmann::json& j, const NpcLikeItemADManager::SaveData& s) {
    j = {{"npcItemAdDictionary", s.npcItemAdDictionary}};
}

void from_json(const nlohmann::json& j, NpcLikeItemADManager::SaveData& s) {
    // at throws when the key is absent, so the name must stay the same as in to_json, and renaming
    // it would make existing saves unreadable.
    s.npcItemAdDictionary = j.at("npcItemAdDictionary").get<NpcLikeItemADManager::AdMap>();
}

}  // namespace game
