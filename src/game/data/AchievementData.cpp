/*
 * Maps the achievement table's JSON to records: Parse hands the text to ParseTable, and ReadValue
 * fills one record from one JSON object.
 */
#include "game/data/AchievementData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, AchievementItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "subjectLocalizationId", out.subjectLocalizationId);
    Member(value, "detailLocalizationId", out.detailLocalizationId);
    Member(value, "spriteFileName", out.spriteFileName);
}

std::string AchievementData::GetId(int i) const {
    // With three records, index 2 gives the last id, while 3 and -1 give an empty string.
    if (i < 0 || i >= static_cast<int>(achievements.size())) return {};
    return achievements[i].id;
}

ParsedTable<AchievementData> AchievementData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "achievements", "id", &AchievementData::achievements);
}

}  // namespace game
