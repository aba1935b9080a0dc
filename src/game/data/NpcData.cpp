/*
 * Reads the character table from JSON: one ReadValue overload per record type, each checking for
 * an object and then copying its members by name. The overloads call each other through Member and
 * the list template, which find them by argument type, so a whole character is read by recursion
 * from the NpcItem overload. The first mismatch throws and ends the reading, with the path to the
 * faulty field added on the way out. Only the lists are filled here; the dictionaries are built
 * from them later by ArrayToDictionary.
 */
#include "game/data/NpcData.h"

#include "game/data/JsonFields.h"
#include "game/data/PresentLikeType.h"
#include "game/data/TableParser.h"

namespace game {

void ReadValue(const nlohmann::json& value, NpcLikeGiveItem& out) {
    // Needed before any Member call: find on a value that is not an object just reports nothing
    // found, so a string or number here would pass as a record with all its members left out.
    RequireObject(value);
    Member(value, "itemId", out.itemId);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "supplyCount", out.supplyCount);
}

void ReadValue(const nlohmann::json& value, NpcQuestDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "questId", out.questId);
}

void ReadValue(const nlohmann::json& value, CutSceneDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "cutSceneId", out.cutSceneId);
}

void ReadValue(const nlohmann::json& value, LikeItemDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeItem", out.likeItem);
    // An absent member leaves the text empty, and the check below still runs on it.
    Member(value, "presentLikeType", out.presentLikeType);
    // Checked here so a typing slip in the data fails the load instead of passing as an unlisted item.
    if (!PresentLikeTypeFromName(out.presentLikeType)) {
        FieldError error{"", "expected \"GOOD\", \"NORMAL\", \"BAD\", \"FIST\" or \"NONE\", found \"" +
                                 out.presentLikeType + "\""};
        // Member has already returned, so its handler cannot add the name and it is added by hand.
        // For the second entry of likeItemArrays the finished path is
        // "likeItemArrays[1].presentLikeType".
        error.WithinMember("presentLikeType");
        throw error;
    }
}

void ReadValue(const nlohmann::json& value, NpcPortraitDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "spriteFileName", out.spriteFileName);
}

void ReadValue(const nlohmann::json& value, NpcDialogueItem& out) {
    RequireObject(value);
    Member(value, "dialogueIdList", out.dialogueIdList);
}

// Lists nest two deep here, and an error names each level, as in
// "npcDialogueArrays[0].npcDialogueList[2].dialogueIdList[1]".
void ReadValue(const nlohmann::json& value, NpcDialogueDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "npcDialogueList", out.npcDialogueList);
}

void ReadValue(const nlohmann::json& value, NpcFavorDialogueDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "dialogueIdList", out.dialogueIdList);
}

void ReadValue(const nlohmann::json& value, NpcPresentDialogueItem& out) {
    RequireObject(value);
    Member(value, "goodDialogueIds", out.goodDialogueIds);
    Member(value, "normalDialogueIds", out.normalDialogueIds);
    Member(value, "badDialogueIds", out.badDialogueIds);
    Member(value, "nonDialogueIds", out.nonDialogueIds);
}

void ReadValue(const nlohmann::json& value, NpcPresentDialogueDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    // A single record, not a list, so the path joins with a dot:
    // "npcPresentDialogue.goodDialogueIds[0]".
    Member(value, "npcPresentDialogue", out.npcPresentDialogue);
}

void ReadValue(const nlohmann::json& value, RuntimeAnimatorfileNameDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "runtimeAnimatorFileName", out.runtimeAnimatorFileName);
}

void ReadValue(const nlohmann::json& value, NpcHeadPortraitDictionaryItem& out) {
    RequireObject(value);
    Member(value, "likeLevel", out.likeLevel);
    Member(value, "isBlind", out.isBlind);
}

// The names must match the data exactly, since a member not found is passed over in silence and
// keeps its default. With several faulty members, the one read first here is the one reported.
void ReadValue(const nlohmann::json& value, NpcItem& out) {
    RequireObject(value);
    Member(value, "id", out.id);
    Member(value, "x", out.x);
    Member(value, "y", out.y);
    Member(value, "isLikeDialogue", out.isLikeDialogue);
    // Read by the list template with the int reader, so each day must be a whole number that fits
    // 32 bits.
    Member(value, "activeDay", out.activeDay);
    Member(value, "isAppearMorning", out.isAppearMorning);
    Member(value, "isAppearNight", out.isAppearNight);
    Member(value, "nameLocalizationId", out.nameLocalizationId);
    Member(value, "npcLikeGiveItem", out.npcLikeGiveItem);
    Member(value, "npcHeadPortrait", out.npcHeadPortrait);
    Member(value, "isNpcStealDecExp", out.isNpcStealDecExp);
    Member(value, "dialogueSoundFileName", out.dialogueSoundFileName);
    Member(value, "questArrays", out.questArrays);
    Member(value, "cutSceneArrays", out.cutSceneArrays);
    Member(value, "likeItemArrays", out.likeItemArrays);
    Member(value, "npcPortraitArrays", out.npcPortraitArrays);
    Member(value, "npcDialogueArrays", out.npcDialogueArrays);
    Member(value, "npcFavorDialogueArrays", out.npcFavorDialogueArrays);
    Member(value, "npcPresentDialogueArrays", out.npcPresentDialogueArrays);
    Member(value, "runtimeAnimatorfileNameArrays", out.runtimeAnimatorfileNameArrays);
    Member(value, "npcHeadPortraitDictionaryArrays", out.npcHeadPortraitDictionaryArrays);
}

std::string NpcData::GetId(int i) const {
    // The sign is tested first and the size cast to int, so a negative index is not compared as a
    // huge unsigned one.
    if (i < 0 || i >= static_cast<int>(npcs.size())) return {};
    return npcs[i].id;
}

ParsedTable<NpcData> NpcData::Parse(std::string_view text, std::string_view name) {
    // "npcs" and "id" are names in the JSON text, while the member pointer selects the vector that
    // receives the records.
    return ParseTable(text, name, "npcs", "id", &NpcData::npcs);
}

}  // namespace game
