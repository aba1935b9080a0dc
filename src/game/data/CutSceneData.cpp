/*
 * Maps the cut-scene table's JSON to records, each naming the scene object to show, its position
 * and the ids of its lines.
 */
#include "game/data/CutSceneData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, CutSceneItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "objectFileName", out.objectFileName);
    Member(value, "cutSceneDialogueIdList", out.cutSceneDialogueIdList);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
}

std::string CutSceneData::GetId(int i) const {
    // The size is cast to int so that both sides of the comparison are signed; an empty table
    // rejects every index.
    if (i < 0 || i >= static_cast<int>(cutScenes.size())) return {};
    return cutScenes[i].id;
}

ParsedTable<CutSceneData> CutSceneData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "cutScenes", "id", &CutSceneData::cutScenes);
}

}  // namespace game
