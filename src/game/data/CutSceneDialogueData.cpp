/*
 * Maps the table of cut-scene lines from JSON to records, which hold localization ids for speaker
 * and content rather than the text itself.
 */
#include "game/data/CutSceneDialogueData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, CutSceneDialogueItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "contentLocalizationId", out.contentLocalizationId);
    Member(value, "speakerLocalizationId", out.speakerLocalizationId);
    Member(value, "isAnimationIndexInc", out.isAnimationIndexInc);
    Member(value, "spriteFileName", out.spriteFileName);
}

std::string CutSceneDialogueData::GetId(int i) const {
    // Both bounds are tested before indexing, since operator[] on a vector does no check; with one
    // record only index 0 passes.
    if (i < 0 || i >= static_cast<int>(cutSceneDialogues.size())) return {};
    return cutSceneDialogues[i].id;
}

ParsedTable<CutSceneDialogueData> CutSceneDialogueData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "cutSceneDialogues", "id", &CutSceneDialogueData::cutSceneDialogues);
}

}  // namespace game
