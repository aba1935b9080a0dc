#pragma once
// A quest a character gives: what completes it, what it rewards, what others say while it is open.
#include <string>
#include <vector>

#include "game/data/Dictionary.h"
#include "game/data/IArrayToDictionary.h"

namespace game {

struct LikeNpcDictionaryItem {
    std::string npcId;
    int likeLevel = 0;  // holds when that character's like level is at least this
};

struct QuestDialogueDictionaryItem {
    std::string npcId;                      // the character that speaks
    std::vector<std::string> dialogueList;  // DialogueItem ids
};

struct QuestItem : IArrayToDictionary {
    std::string id;
    std::vector<std::string> acceptDialogueList;
    std::vector<std::string> incompleteDialogueList;
    std::vector<std::string> completeDialogueList;
    std::string specialItemId;  // appears in the town while the quest is open; empty = none
    std::string recivedItemId;  // ordinary item whose delivery completes it; empty = none
    std::vector<LikeNpcDictionaryItem> likeNpcArrays;
    bool isLikeLevelAll = false;  // true: every likeNpcArrays condition must hold; false: any one
    std::string rewordItemId;     // dropped on completion; empty = none
    float x = 0.0f;               // where the reward drops, world units
    float y = 0.0f;
    std::string npcId;  // the character giving the quest
    std::string achievementId;
    std::vector<QuestDialogueDictionaryItem> questDialogueArrays;

    // Built from questDialogueArrays by npcId.
    Dictionary<std::string, QuestDialogueDictionaryItem> questDialogueDictionary;

    std::string ArrayToDictionary() override;
};

}  // namespace game
