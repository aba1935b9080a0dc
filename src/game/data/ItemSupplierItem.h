#pragma once
// A place the cat takes items from (a bin, a stall), and what it hands out.
#include <string>
#include <vector>

#include "game/data/Dictionary.h"
#include "game/data/IArrayToDictionary.h"

namespace game {

struct SupplyItemDictionaryItem {
    std::string itemId;   // ItemItem id
    int probability = 0;  // relative weight among the supplier's entries
};

struct ItemSupplierItem : IArrayToDictionary {
    std::string id;
    bool isSteal = false;  // taking from it is stealing
    std::string runtimeAnimatorFileName;
    float x = 0.0f;  // world units
    float y = 0.0f;
    int itemSupplierSupplyCount = 0;  // items it gives per day
    std::vector<SupplyItemDictionaryItem> supplyItemArrays;

    // Built from supplyItemArrays by itemId; nothing reads it, but a repeated itemId is a content fault.
    Dictionary<std::string, SupplyItemDictionaryItem> supplyItemDictionary;

    std::string ArrayToDictionary() override;
};

}  // namespace game
