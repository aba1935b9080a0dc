/*
 * Indexes a level's requested items by itemId and passes on the string BuildIndex returns.
 */
#include "game/data/SavePointUpgradeItem.h"

namespace game {

std::string SavePointUpgradeItem::ArrayToDictionary() {
    return BuildIndex(savePointUpgradeItemArrays, &SavePointUpgradeItemDictionaryItem::itemId,
                      savePointUpgradeItemDic, "savePointUpgradeItemArrays", "itemId");
}

}  // namespace game
