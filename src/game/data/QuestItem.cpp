/*
 * Indexes a quest's dialogue records by npcId, so the array must be filled first.
 */
#include "game/data/QuestItem.h"

namespace game {

std::string QuestItem::ArrayToDictionary() {
    return BuildIndex(questDialogueArrays, &QuestDialogueDictionaryItem::npcId, questDialogueDictionary,
                      "questDialogueArrays", "npcId");
}

}  // namespace game
