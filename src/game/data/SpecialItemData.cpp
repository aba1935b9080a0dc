/*
 * Reads the special item table from JSON and answers id lookups by position. Parse leaves the walk
 * over the array to ParseTable, which calls ReadValue once per element on a freshly appended
 * record and stops at the first FieldError.
 */
#include "game/data/SpecialItemData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, SpecialItemItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "spriteFileName", out.spriteFileName);
    Member(value, "runtimeAnimatorFileName", out.runtimeAnimatorFileName);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "nameLocalizationId", out.nameLocalizationId);
}

// With two records, 0 and 1 give ids, while -1 and 2 give an empty string.
std::string SpecialItemData::GetId(int i) const {
    if (i < 0 || i >= static_cast<int>(specialItems.size())) return {};
    return specialItems[i].id;
}

ParsedTable<SpecialItemData> SpecialItemData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "specialItems", "id", &SpecialItemData::specialItems);
}

}  // namespace game
