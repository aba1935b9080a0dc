/*
 * Reads the save point's levels from JSON, with a ReadValue overload for the level and for each of
 * its two nested record types, and gives access to level ids by position. Parse leaves the table
 * handling to ParseTable, telling it the array name, the id field and the vector to fill.
 */
#include "game/data/SavePointUpgradeData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, SavePointUpgradeAbility& out) {
    RequireObject(value);
    Member(value, "recoveryHungry", out.recoveryHungry);
    Member(value, "recoveryLife", out.recoveryLife);
    Member(value, "life", out.life);
    Member(value, "hungry", out.hungry);
    Member(value, "speed", out.speed);
    Member(value, "dialogueCount", out.dialogueCount);
}

void ReadValue(const nlohmann::json& value, SavePointUpgradeItemDictionaryItem& out) {
    RequireObject(value);
    Member(value, "itemId", out.itemId);
    Member(value, "count", out.count);
    // The key is spelled as the data file spells it; correcting it here alone would stop the field
    // from being found.
    Member(value, "countLocalizaitonId", out.countLocalizaitonId);
}

void ReadValue(const nlohmann::json& value, SavePointUpgradeItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "spriteFileName", out.spriteFileName);
    Member(value, "startLocalizationIds", out.startLocalizationIds);
    Member(value, "incompleteLocalizaitonIds", out.incompleteLocalizaitonIds);
    Member(value, "completeLocalizaitonIds", out.completeLocalizaitonIds);
    Member(value, "toastLocalizationId", out.toastLocalizationId);
    // A single nested object, while savePointUpgradeItemArrays below is a list of records.
    Member(value, "savePointUpgradeAbility", out.savePointUpgradeAbility);
    Member(value, "savePointUpgradeItemArrays", out.savePointUpgradeItemArrays);
}

std::string SavePointUpgradeData::GetId(int i) const {
    // Negative and too large positions both give an empty string, so callers need no bounds check
    // of their own.
    if (i < 0 || i >= static_cast<int>(savePointUpgrade.size())) return {};
    return savePointUpgrade[i].id;
}

ParsedTable<SavePointUpgradeData> SavePointUpgradeData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "savePointUpgrade", "id", &SavePointUpgradeData::savePointUpgrade);
}

}  // namespace game
