#pragma once
// A flag for every item of every character, kept for an advertisement offer this game does not make:
// nothing sets a flag, and the directory shows the same whatever they say. The map is still carried
// so a stored or downloaded record travels on unchanged.
// One per application (singleton, survives scene loads), created by the game loader after the
// save-point upgrades. It loads when created and after a cloud download; only the cloud upload saves.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/store/StoreStatus.h"
#include "game/core/SingleInstance.h"

namespace game {

class NpcLikeItemADManager : public SingleInstance<NpcLikeItemADManager, Survival::WhenRoot> {
  public:
    // Character id -> item id -> flag.
    using AdMap = std::map<std::string, std::map<std::string, bool>>;

    // The record under OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA.
    struct SaveData {
        AdMap npcItemAdDictionary;
    };

    static engine::Prefab Template();

    const AdMap& NpcItemAdDictionary() const { return npcItemAdDictionary; }

    // The stored map, with every character and item of the tables the record lacks (an older record,
    // or one downloaded from a device with other content) added as false; without a record, only
    // those. Flags of ids the tables no longer have are kept. Nothing is written.
    void LoadSaveData();
    engine::StoreStatus Save();  // the record, not flushed

    void AwakeInstance() override;  // LoadSaveData

  private:
    AdMap npcItemAdDictionary;
};

void to_json(nlohmann::json& j, const NpcLikeItemADManager::SaveData& s);
// Throws (a record its owner does not read) unless `npcItemAdDictionary` maps ids to maps of flags.
void from_json(const nlohmann::json& j, NpcLikeItemADManager::SaveData& s);

}  // namespace game
