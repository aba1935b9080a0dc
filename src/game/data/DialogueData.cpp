/*
 * Maps the conversation table's JSON to records of a line's id, speaker and content.
 */
#include "game/data/DialogueData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, DialogueItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "speakerLocalizationId", out.speakerLocalizationId);
    Member(value, "contentLocalizationId", out.contentLocalizationId);
}

std::string DialogueData::GetId(int i) const {
    // Checked first because vector indexing is unchecked; for two records, 1 is the last index
    // accepted.
    if (i < 0 || i >= static_cast<int>(dialogues.size())) return {};
    return dialogues[i].id;
}

ParsedTable<DialogueData> DialogueData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "dialogues", "id", &DialogueData::dialogues);
}

}  // namespace game
