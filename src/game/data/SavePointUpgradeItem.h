#pragma once
// One level of the save point: where it stands, what it grants, what the upgrade character asks for.
#include <string>
#include <vector>

#include "game/data/Dictionary.h"
#include "game/data/IArrayToDictionary.h"

namespace game {

// Bonuses added to the cat's base values at this level.
struct SavePointUpgradeAbility {
    float recoveryHungry = 0.0f;  // extra hunger recovered by sleeping
    float recoveryLife = 0.0f;
    float life = 0.0f;  // extra maximum life
    float hungry = 0.0f;
    float speed = 0.0f;     // extra walking speed
    int dialogueCount = 0;  // extra conversations per character per day
};

struct SavePointUpgradeItemDictionaryItem {
    std::string itemId;
    int count = 0;
    std::string countLocalizaitonId;  // carried in the data; nothing reads it
};

struct SavePointUpgradeItem : IArrayToDictionary {
    std::string id;
    float x = 0.0f;  // world units
    float y = 0.0f;
    std::string spriteFileName;
    std::vector<std::string> startLocalizationIds;       // first talk at this level
    std::vector<std::string> incompleteLocalizaitonIds;  // later talks, items still missing
    std::vector<std::string> completeLocalizaitonIds;    // the last item is given
    std::string toastLocalizationId;                     // notice at the start of the day
    SavePointUpgradeAbility savePointUpgradeAbility;
    std::vector<SavePointUpgradeItemDictionaryItem> savePointUpgradeItemArrays;

    // Built from savePointUpgradeItemArrays by itemId; nothing reads it, but a repeated itemId is a fault.
    Dictionary<std::string, SavePointUpgradeItemDictionaryItem> savePointUpgradeItemDic;

    std::string ArrayToDictionary() override;
};

}  // namespace game
