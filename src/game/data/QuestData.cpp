/*
 * Reads the quest table from JSON, with one ReadValue overload for each record type, and gives
 * access to quest ids by position. Parse hands the work to ParseTable, naming the array, the id
 * field and the vector to fill.
 */
#include "game/data/QuestData.h"

#include "game/data/JsonFields.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, LikeNpcDictionaryItem& out) {
    // Required before the Member calls, which look fields up by name.
    RequireObject(value);
    Member(value, "npcId", out.npcId);
    Member(value, "likeLevel", out.likeLevel);
}

void ReadValue(const nlohmann::json& value, QuestDialogueDictionaryItem& out) {
    RequireObject(value);
    Member(value, "npcId", out.npcId);
    Member(value, "dialogueList", out.dialogueList);
}

// The key strings must match the data file letter for letter, "recivedItemId" and "rewordItemId"
// included, so renaming a C++ field must leave its string alone.
void ReadValue(const nlohmann::json& value, QuestItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "acceptDialogueList", out.acceptDialogueList);
    Member(value, "incompleteDialogueList", out.incompleteDialogueList);
    Member(value, "completeDialogueList", out.completeDialogueList);
    Member(value, "specialItemId", out.specialItemId);
    Member(value, "recivedItemId", out.recivedItemId);
    Member(value, "likeNpcArrays", out.likeNpcArrays);
    Member(value, "isLikeLevelAll", out.isLikeLevelAll);
    Member(value, "rewordItemId", out.rewordItemId);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "npcId", out.npcId);
    Member(value, "achievementId", out.achievementId);
    Member(value, "questDialogueArrays", out.questDialogueArrays);
}

std::string QuestData::GetId(int i) const {
    // The cast keeps the comparison signed. An empty result can also be a quest whose own id is
    // empty.
    if (i < 0 || i >= static_cast<int>(quests.size())) return {};
    return quests[i].id;
}

ParsedTable<QuestData> QuestData::Parse(std::string_view text, std::string_view name) {
    return ParseTable(text, name, "quests", "id", &QuestData::quests);
}

}  // namespace game
