/*
 * Maps the hidden story table's JSON onto HiddenStoryNpcItem records, with ReadValue handling one
 * record and Parse naming the array for ParseTable.
 */
#include "game/data/HiddenStoryNpcData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, HiddenStoryNpcItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "runtimeAnimatorFileName", out.runtimeAnimatorFileName);
    Member(value, "cutSceneId", out.cutSceneId);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "titleLocalizationId", out.titleLocalizationId);
}

// The record count itself is already out of range: with 2 records, 0 and 1 give an id and 2 gives
// an empty string.
std::string HiddenStoryNpcData::GetId(int i) const {
    if (i < 0 || i >= static_cast<int>(hiddenStoryNpcs.size())) return {};
    return hiddenStoryNpcs[i].id;
}

ParsedTable<HiddenStoryNpcData> HiddenStoryNpcData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "hiddenStoryNpcs", "id", &HiddenStoryNpcData::hiddenStoryNpcs);
}

}  // namespace game
