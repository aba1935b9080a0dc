/*
 * Builds the lookup dictionaries of one character from the lists read from JSON. Each BuildIndex
 * call gets a list, the member that serves as key, the dictionary to fill and the two names as
 * text. One problem string links the steps: the first that is not empty stops the rest and is
 * returned. The lists must therefore be filled before this runs, and changing one later does not
 * by itself update its dictionary.
 */
#include "game/data/NpcItem.h"

namespace game {

std::string NpcItem::ArrayToDictionary() {
    // A fixed order, so a faulty character always reports the same list first.
    std::string problem = BuildIndex(questArrays, &NpcQuestDictionaryItem::likeLevel, questDictionary,
                                     "questArrays", "likeLevel");
    // Each later step has this guard; without it, a following success would overwrite the first
    // problem with an empty string.
    if (problem.empty()) {
        problem = BuildIndex(cutSceneArrays, &CutSceneDictionaryItem::likeLevel, cutSceneDictionary,
                             "cutSceneArrays", "likeLevel");
    }
    if (problem.empty()) {
        // The one index keyed by text, the item's id, instead of a like level.
        problem = BuildIndex(likeItemArrays, &LikeItemDictionaryItem::likeItem, likeItemDictionary,
                             "likeItemArrays", "likeItem");
    }
    if (problem.empty()) {
        problem = BuildIndex(npcPortraitArrays, &NpcPortraitDictionaryItem::likeLevel, npcPortraitDictionary,
                             "npcPortraitArrays", "likeLevel");
    }
    if (problem.empty()) {
        problem = BuildIndex(npcDialogueArrays, &NpcDialogueDictionaryItem::likeLevel, npcDialogueDictionary,
                             "npcDialogueArrays", "likeLevel");
    }
    if (problem.empty()) {
        problem = BuildIndex(npcFavorDialogueArrays, &NpcFavorDialogueDictionaryItem::likeLevel,
                             npcFavorDialogueDictionary, "npcFavorDialogueArrays", "likeLevel");
    }
    if (problem.empty()) {
        problem = BuildIndex(npcPresentDialogueArrays, &NpcPresentDialogueDictionaryItem::likeLevel,
                             npcPresentDialogueDictionary, "npcPresentDialogueArrays", "likeLevel");
    }
    if (problem.empty()) {
        problem = BuildIndex(runtimeAnimatorfileNameArrays, &RuntimeAnimatorfileNameDictionaryItem::likeLevel,
                             runtimeAnimatorfileNameDictionary, "runtimeAnimatorfileNameArrays", "likeLevel");
    }
    if (problem.empty()) {
        problem = BuildIndex(npcHeadPortraitDictionaryArrays, &NpcHeadPortraitDictionaryItem::likeLevel,
                             npcHeadPortraitDictionary, "npcHeadPortraitDictionaryArrays", "likeLevel");
    }
    // Empty only when all nine indexes were built; otherwise the dictionaries after the faulty
    // list were not reached.
    return problem;
}

}  // namespace game
