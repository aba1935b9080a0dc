/*
 * Turns the endings table's JSON text into EndingItem records: Parse gives ParseTable the array
 * name, the id key and the vector to fill, and ReadValue copies one record's fields.
 */
#include "game/data/EndingData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, EndingItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "npcId", out.npcId);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "endingLocalizationId", out.endingLocalizationId);
    Member(value, "objectFileName", out.objectFileName);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "titleLocalizationId", out.titleLocalizationId);
    Member(value, "cutSceneId", out.cutSceneId);
}

// The cast keeps the comparison signed; with 3 records, -1 fails the first test and 3 the second.
std::string EndingData::GetId(int i) const {
    if (i < 0 || i >= static_cast<int>(endings.size())) return {};
    return endings[i].id;
}

ParsedTable<EndingData> EndingData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "endings", "id", &EndingData::endings);
}

}  // namespace game
