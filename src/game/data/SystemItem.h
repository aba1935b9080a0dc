#pragma once
// The global tuning of the game: one row, identifier "SYSTEM". Times are seconds of play, rates are per
// second, percents are fractions (0.25 = a quarter).
#include <string>
#include <vector>

#include "game/data/IArrayToDictionary.h"

namespace game {

struct SystemItem : IArrayToDictionary {
    std::string id;
    int npcLikeMaxLevel = 0;
    int npcEndingLikeLevel = 0;
    int npcLikeMinLevel = 0;      // every character's level in a new run
    int npcLikeMaxExp = 0;        // experience per like level
    int npcLikeMinExp = 0;        // every character's experience in a new run
    int npcDialogueMaxCount = 0;  // conversations per character per day, before upgrades
    int totalDay = 0;             // days of a run
    int totalTime = 0;            // length of a day
    float morningOfTimePercent = 0.0f;
    int waitTime = 0;  // carried in the data; nothing reads it
    float playerMaxHungry = 0.0f;
    float playerMaxLife = 0.0f;
    float playerDecHungry = 0.0f;  // dry day
    float playerDecLife = 0.0f;
    float playerRainDecHungry = 0.0f;
    float playerRainDecLife = 0.0f;
    float playerCarCollisionDmagae = 0.0f;  // life lost to a car
    float playerCarNoCollisionTime = 0.0f;  // grace after a hit
    float playerUnderAttackUIShowTime = 0.0f;
    float playerSavePointIntervalX = 0.0f;  // the cat's start offset from the save point, world units
    float playerSavePointIntervalY = 0.0f;
    float playerNoSleepPanltyLifePercent = 0.0f;
    float playerNoSleepPanltyHungryPercent = 0.0f;
    float playerSleepRecoveryLifePercent = 0.0f;
    float playerSleepRecoveryHungryPercent = 0.0f;
    int adRecoveryHungry = 0;
    int stealDecLikeExp = 0;
    int fistDecLife = 0;
    int rainyDayCount = 0;
    std::vector<int> rainyDayList;             // always rainy
    std::vector<int> noRainyDayList;           // never rainy
    float playerMoveSpeed = 0.0f;              // world units per second, before upgrades
    int nonBehaviorDieDayCount = 0;            // carried in the data; nothing reads it
    std::vector<std::string> specialItemList;  // carried in the data; nothing reads it
    std::string savePointId;                   // carried in the data; nothing reads it
    int npcIncLikeExp = 0;                     // favour dialogue
    int goodPresentLikeExp = 0;
    int normalPresentLikeExp = 0;
    int badPresentLikeExp = 0;  // lost: bad or fist present, refused favour, unwelcome present
    int nonPresentLikeExp = 0;  // carried in the data; nothing reads it
    std::vector<std::string> savePointUpgradeList;  // SavePointUpgradeItem ids, level 0 first
    float savePointUpgradeNpcX = 0.0f;
    float savePointUpgradeNpcY = 0.0f;
    std::string blindItemSpriteFileName;  // carried in the data; nothing reads it

    std::string ArrayToDictionary() override { return {}; }
};

}  // namespace game
