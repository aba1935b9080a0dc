#pragma once
// A character of the town: where and when it appears, and everything that changes with its like level.
// Lists keyed by likeLevel are looked up by exact level (quests, dialogues, favour and present
// dialogues) or by LevelKeyedChoice (portraits, animation controllers, directory portraits), which is
// why the data lists them in increasing likeLevel.
#include <string>
#include <vector>

#include "game/data/Dictionary.h"
#include "game/data/IArrayToDictionary.h"

namespace game {

// What the character drops for the cat after a conversation.
struct NpcLikeGiveItem {
    std::string itemId;  // ItemItem id; empty = gives nothing
    float x = 0.0f;      // where it drops, world units
    float y = 0.0f;
    int supplyCount = 0;  // carried in the data; the daily number of gifts follows the dialogue count
};

struct NpcQuestDictionaryItem {
    int likeLevel = 0;
    std::string questId;
};

struct CutSceneDictionaryItem {
    int likeLevel = 0;
    std::string cutSceneId;
};

struct LikeItemDictionaryItem {
    std::string likeItem;         // id of the item presented
    std::string presentLikeType;  // "GOOD", "NORMAL", "BAD", "FIST" or "NONE" (checked at load)
};

struct NpcPortraitDictionaryItem {
    int likeLevel = 0;
    std::string spriteFileName;
};

// One conversation: its lines in order.
struct NpcDialogueItem {
    std::vector<std::string> dialogueIdList;
};

struct NpcDialogueDictionaryItem {
    int likeLevel = 0;
    std::vector<NpcDialogueItem> npcDialogueList;  // one is picked per conversation
};

struct NpcFavorDialogueDictionaryItem {
    int likeLevel = 0;
    std::vector<std::string> dialogueIdList;
};

// The answer to a present, by how much the character likes it.
struct NpcPresentDialogueItem {
    std::vector<std::string> goodDialogueIds;
    std::vector<std::string> normalDialogueIds;
    std::vector<std::string> badDialogueIds;  // also for "FIST"
    std::vector<std::string> nonDialogueIds;  // an item it does not list
};

struct NpcPresentDialogueDictionaryItem {
    int likeLevel = 0;
    NpcPresentDialogueItem npcPresentDialogue;
};

struct RuntimeAnimatorfileNameDictionaryItem {
    int likeLevel = 0;
    std::string runtimeAnimatorFileName;
};

struct NpcHeadPortraitDictionaryItem {
    int likeLevel = 0;
    bool isBlind = false;  // the directory portrait is shown dark, as not yet known
};

struct NpcItem : IArrayToDictionary {
    std::string id;  // also the text identifier of its name
    float x = 0.0f;  // world units
    float y = 0.0f;
    bool isLikeDialogue = false;  // welcomes favour requests
    std::vector<int> activeDay;   // days on which it is in town
    bool isAppearMorning = false;
    bool isAppearNight = false;
    std::string nameLocalizationId;  // carried in the data; the name is looked up by id
    NpcLikeGiveItem npcLikeGiveItem;
    std::string npcHeadPortrait;    // small portrait in the character directory
    bool isNpcStealDecExp = false;  // loses liking when the cat steals
    std::string dialogueSoundFileName;
    std::vector<NpcQuestDictionaryItem> questArrays;
    std::vector<CutSceneDictionaryItem> cutSceneArrays;
    std::vector<LikeItemDictionaryItem> likeItemArrays;
    std::vector<NpcPortraitDictionaryItem> npcPortraitArrays;
    std::vector<NpcDialogueDictionaryItem> npcDialogueArrays;
    std::vector<NpcFavorDialogueDictionaryItem> npcFavorDialogueArrays;
    std::vector<NpcPresentDialogueDictionaryItem> npcPresentDialogueArrays;
    std::vector<RuntimeAnimatorfileNameDictionaryItem> runtimeAnimatorfileNameArrays;
    std::vector<NpcHeadPortraitDictionaryItem> npcHeadPortraitDictionaryArrays;

    // Built by ArrayToDictionary from the lists above, in this order, each keyed as named.
    Dictionary<int, NpcQuestDictionaryItem> questDictionary;                                   // likeLevel
    Dictionary<int, CutSceneDictionaryItem> cutSceneDictionary;                                // likeLevel
    Dictionary<std::string, LikeItemDictionaryItem> likeItemDictionary;                        // likeItem
    Dictionary<int, NpcPortraitDictionaryItem> npcPortraitDictionary;                          // likeLevel
    Dictionary<int, NpcDialogueDictionaryItem> npcDialogueDictionary;                          // likeLevel
    Dictionary<int, NpcFavorDialogueDictionaryItem> npcFavorDialogueDictionary;                // likeLevel
    Dictionary<int, NpcPresentDialogueDictionaryItem> npcPresentDialogueDictionary;            // likeLevel
    Dictionary<int, RuntimeAnimatorfileNameDictionaryItem> runtimeAnimatorfileNameDictionary;  // likeLevel
    Dictionary<int, NpcHeadPortraitDictionaryItem> npcHeadPortraitDictionary;                  // likeLevel

    std::string ArrayToDictionary() override;
};

}  // namespace game
