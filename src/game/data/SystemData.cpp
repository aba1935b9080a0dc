/*
 * Turns the JSON text of the tuning table into SystemItem rows. Parse tells ParseTable which array
 * to read, which member identifies a row and which vector to fill; ParseTable appends a default
 * row for each element and has ReadValue fill it. The first FieldError ends the parse, and its
 * message names the row by position and id. No particular id or number of rows is demanded here.
 */
#include "game/data/SystemData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

// Fields are read in the order written, so of two faulty members the earlier one is reported. A
// new SystemItem field keeps its default until it gets a line here.
void ReadValue(const nlohmann::json& value, SystemItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "npcLikeMaxLevel", out.npcLikeMaxLevel);
    Member(value, "npcEndingLikeLevel", out.npcEndingLikeLevel);
    Member(value, "npcLikeMinLevel", out.npcLikeMinLevel);
    Member(value, "npcLikeMaxExp", out.npcLikeMaxExp);
    Member(value, "npcLikeMinExp", out.npcLikeMinExp);
    Member(value, "npcDialogueMaxCount", out.npcDialogueMaxCount);
    Member(value, "totalDay", out.totalDay);
    Member(value, "totalTime", out.totalTime);
    // A fraction, as for the other percents: a quarter is written 0.25 in the data, not 25.
    Member(value, "morningOfTimePercent", out.morningOfTimePercent);
    Member(value, "waitTime", out.waitTime);
    Member(value, "playerMaxHungry", out.playerMaxHungry);
    Member(value, "playerMaxLife", out.playerMaxLife);
    Member(value, "playerDecHungry", out.playerDecHungry);
    Member(value, "playerDecLife", out.playerDecLife);
    Member(value, "playerRainDecHungry", out.playerRainDecHungry);
    Member(value, "playerRainDecLife", out.playerRainDecLife);
    // The quoted text is the key looked up in the JSON, so its spelling must match the data file
    // letter for letter; the same goes for the "Panlty" keys below.
    Member(value, "playerCarCollisionDmagae", out.playerCarCollisionDmagae);
    Member(value, "playerCarNoCollisionTime", out.playerCarNoCollisionTime);
    Member(value, "playerUnderAttackUIShowTime", out.playerUnderAttackUIShowTime);
    Member(value, "playerSavePointIntervalX", out.playerSavePointIntervalX);
    Member(value, "playerSavePointIntervalY", out.playerSavePointIntervalY);
    Member(value, "playerNoSleepPanltyLifePercent", out.playerNoSleepPanltyLifePercent);
    Member(value, "playerNoSleepPanltyHungryPercent", out.playerNoSleepPanltyHungryPercent);
    Member(value, "playerSleepRecoveryLifePercent", out.playerSleepRecoveryLifePercent);
    Member(value, "playerSleepRecoveryHungryPercent", out.playerSleepRecoveryHungryPercent);
    Member(value, "adRecoveryHungry", out.adRecoveryHungry);
    Member(value, "stealDecLikeExp", out.stealDecLikeExp);
    Member(value, "fistDecLife", out.fistDecLife);
    Member(value, "rainyDayCount", out.rainyDayCount);
    Member(value, "rainyDayList", out.rainyDayList);
    Member(value, "noRainyDayList", out.noRainyDayList);
    Member(value, "playerMoveSpeed", out.playerMoveSpeed);
    Member(value, "nonBehaviorDieDayCount", out.nonBehaviorDieDayCount);
    Member(value, "specialItemList", out.specialItemList);
    Member(value, "savePointId", out.savePointId);
    Member(value, "npcIncLikeExp", out.npcIncLikeExp);
    Member(value, "goodPresentLikeExp", out.goodPresentLikeExp);
    Member(value, "normalPresentLikeExp", out.normalPresentLikeExp);
    Member(value, "badPresentLikeExp", out.badPresentLikeExp);
    Member(value, "nonPresentLikeExp", out.nonPresentLikeExp);
    // The array's order carries meaning: the first id is level 0, so in a list of three the last
    // is level 2.
    Member(value, "savePointUpgradeList", out.savePointUpgradeList);
    Member(value, "savePointUpgradeNpcX", out.savePointUpgradeNpcX);
    Member(value, "savePointUpgradeNpcY", out.savePointUpgradeNpcY);
    Member(value, "blindItemSpriteFileName", out.blindItemSpriteFileName);
}

std::string SystemData::GetId(int i) const {
    if (i < 0 || i >= static_cast<int>(systems.size())) return {};
    return systems[i].id;
}

// Text such as {} parses without an error into a table with no rows, because a missing or null
// "systems" is accepted; GetId(0) is then empty.
ParsedTable<SystemData> SystemData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "systems", "id", &SystemData::systems);
}

}  // namespace game
