/*
 * Indexes a supplier's entries by itemId, so a second "FISH" entry returns an error text.
 */
#include "game/data/ItemSupplierItem.h"

namespace game {

std::string ItemSupplierItem::ArrayToDictionary() {
    return BuildIndex(supplyItemArrays, &SupplyItemDictionaryItem::itemId, supplyItemDictionary,
                      "supplyItemArrays", "itemId");
}

}  // namespace game
