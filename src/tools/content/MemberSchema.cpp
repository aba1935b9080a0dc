/*
 * Holds the permitted member names of each table as a tree of RecordShape values and walks a
 * parsed JSON document against it. LoadTable fetches a shape with RecordShapeOf and hands it to
 * CheckMembers, which checks the top level of the file and then sends every record through
 * CheckObject, which calls itself for nested records. Only names are compared: a wrong type or an
 * absent member passes without a word here. The shapes are built once and stay unchanged, so the
 * pointers between them and those handed out remain valid.
 */
#include "tools/content/MemberSchema.h"

#include <map>

#include "game/data/IGameItem.h"

namespace content {

// The comparison is exact, including case, so "spriteFilename" does not match "spriteFileName".
// Null means the shape does not allow the name.
const MemberShape* RecordShape::Find(const std::string& name) const {
    for (const MemberShape& m : members) {
        if (name == m.name) return &m;
    }
    return nullptr;
}

namespace {

// Built on first use, so nested shapes exist before the records that point at them.
const std::map<std::string, RecordShape>& Shapes() {
    // The nested shapes are static because MemberShape::record keeps a bare pointer to them, which
    // must hold for as long as the table shapes are used. A shape has to be declared above the one
    // that takes its address, as dialogue is above dialogueEntry.
    static const RecordShape supplyItem{{{"itemId"}, {"probability"}}};
    static const RecordShape likeGiveItem{{{"itemId"}, {"x"}, {"y"}, {"supplyCount"}}};
    static const RecordShape questEntry{{{"likeLevel"}, {"questId"}}};
    static const RecordShape cutSceneEntry{{{"likeLevel"}, {"cutSceneId"}}};
    static const RecordShape likeItemEntry{{{"likeItem"}, {"presentLikeType"}}};
    static const RecordShape portraitEntry{{{"likeLevel"}, {"spriteFileName"}}};
    static const RecordShape dialogue{{{"dialogueIdList"}}};
    static const RecordShape dialogueEntry{{{"likeLevel"}, {"npcDialogueList", &dialogue}}};
    static const RecordShape favorEntry{{{"likeLevel"}, {"dialogueIdList"}}};
    static const RecordShape presentDialogue{
        {{"goodDialogueIds"}, {"normalDialogueIds"}, {"badDialogueIds"}, {"nonDialogueIds"}}};
    static const RecordShape presentEntry{{{"likeLevel"}, {"npcPresentDialogue", &presentDialogue}}};
    static const RecordShape animatorEntry{{{"likeLevel"}, {"runtimeAnimatorFileName"}}};
    static const RecordShape headPortraitEntry{{{"likeLevel"}, {"isBlind"}}};
    static const RecordShape likeNpc{{{"npcId"}, {"likeLevel"}}};
    static const RecordShape questDialogue{{{"npcId"}, {"dialogueList"}}};
    static const RecordShape ability{
        {{"recoveryHungry"}, {"recoveryLife"}, {"life"}, {"hungry"}, {"speed"}, {"dialogueCount"}}};
    // Names are matched letter for letter with the authored files, so a spelling such as
    // "countLocalizaitonId" belongs to the format. Changing it here alone would make every file
    // that uses it report an unknown member.
    static const RecordShape upgradeItem{{{"itemId"}, {"count"}, {"countLocalizaitonId"}}};

    // Keyed by the table's file name without ".json", the same string LoadTable passes on from
    // FILE_NAME. A member followed by a shape's address is descended into; one with a name alone
    // is accepted whatever it holds.
    static const std::map<std::string, RecordShape> shapes = {
        {"item",
         {{{"id"}, {"spriteFileName"}, {"uiSpriteFileName"}, {"hungry"}, {"life"}, {"nameLocalizationId"}}}},
        {"specialitem",
         {{{"id"}, {"spriteFileName"}, {"runtimeAnimatorFileName"}, {"x"}, {"y"}, {"nameLocalizationId"}}}},
        {"ending",
         {{{"id"},
           {"npcId"},
           {"likeLevel"},
           {"endingLocalizationId"},
           {"objectFileName"},
           {"x"},
           {"y"},
           {"titleLocalizationId"},
           {"cutSceneId"}}}},
        {"system",
         {{{"id"},
           {"npcLikeMaxLevel"},
           {"npcEndingLikeLevel"},
           {"npcLikeMinLevel"},
           {"npcLikeMaxExp"},
           {"npcLikeMinExp"},
           {"npcDialogueMaxCount"},
           {"totalDay"},
           {"totalTime"},
           {"morningOfTimePercent"},
           {"waitTime"},
           {"playerMaxHungry"},
           {"playerMaxLife"},
           {"playerDecHungry"},
           {"playerDecLife"},
           {"playerRainDecHungry"},
           {"playerRainDecLife"},
           {"playerCarCollisionDmagae"},
           {"playerCarNoCollisionTime"},
           {"playerUnderAttackUIShowTime"},
           {"playerSavePointIntervalX"},
           {"playerSavePointIntervalY"},
           {"playerNoSleepPanltyLifePercent"},
           {"playerNoSleepPanltyHungryPercent"},
           {"playerSleepRecoveryLifePercent"},
           {"playerSleepRecoveryHungryPercent"},
           {"adRecoveryHungry"},
           {"stealDecLikeExp"},
           {"fistDecLife"},
           {"rainyDayCount"},
           {"rainyDayList"},
           {"noRainyDayList"},
           {"playerMoveSpeed"},
           {"nonBehaviorDieDayCount"},
           {"specialItemList"},
           {"savePointId"},
           {"npcIncLikeExp"},
           {"goodPresentLikeExp"},
           {"normalPresentLikeExp"},
           {"badPresentLikeExp"},
           {"nonPresentLikeExp"},
           {"savePointUpgradeList"},
           {"savePointUpgradeNpcX"},
           {"savePointUpgradeNpcY"},
           {"blindItemSpriteFileName"}}}},
        {"dialogue", {{{"id"}, {"speakerLocalizationId"}, {"contentLocalizationId"}}}},
        {"cutscenedialogue",
         {{{"id"},
           {"contentLocalizationId"},
           {"speakerLocalizationId"},
           {"isAnimationIndexInc"},
           {"spriteFileName"}}}},
        {"cutscene", {{{"id"}, {"objectFileName"}, {"cutSceneDialogueIdList"}, {"x"}, {"y"}}}},
        {"npc",
         {{{"id"},
           {"x"},
           {"y"},
           {"isLikeDialogue"},
           {"activeDay"},
           {"isAppearMorning"},
           {"isAppearNight"},
           {"nameLocalizationId"},
           {"npcLikeGiveItem", &likeGiveItem},
           {"npcHeadPortrait"},
           {"isNpcStealDecExp"},
           {"dialogueSoundFileName"},
           {"questArrays", &questEntry},
           {"cutSceneArrays", &cutSceneEntry},
           {"likeItemArrays", &likeItemEntry},
           {"npcPortraitArrays", &portraitEntry},
           {"npcDialogueArrays", &dialogueEntry},
           {"npcFavorDialogueArrays", &favorEntry},
           {"npcPresentDialogueArrays", &presentEntry},
           {"runtimeAnimatorfileNameArrays", &animatorEntry},
           {"npcHeadPortraitDictionaryArrays", &headPortraitEntry}}}},
        {"quest",
         {{{"id"},
           {"acceptDialogueList"},
           {"incompleteDialogueList"},
           {"completeDialogueList"},
           {"specialItemId"},
           {"recivedItemId"},
           {"likeNpcArrays", &likeNpc},
           {"isLikeLevelAll"},
           {"rewordItemId"},
           {"x"},
           {"y"},
           {"npcId"},
           {"achievementId"},
           {"questDialogueArrays", &questDialogue}}}},
        {"itemsupplier",
         {{{"id"},
           {"isSteal"},
           {"runtimeAnimatorFileName"},
           {"x"},
           {"y"},
           {"itemSupplierSupplyCount"},
           {"supplyItemArrays", &supplyItem}}}},
        {"savepointupgrade",
         {{{"id"},
           {"x"},
           {"y"},
           {"spriteFileName"},
           {"startLocalizationIds"},
           {"incompleteLocalizaitonIds"},
           {"completeLocalizaitonIds"},
           {"toastLocalizationId"},
           {"savePointUpgradeAbility", &ability},
           {"savePointUpgradeItemArrays", &upgradeItem}}}},
        {"achievement", {{{"id"}, {"subjectLocalizationId"}, {"detailLocalizationId"}, {"spriteFileName"}}}},
        {"hiddenstorynpc",
         {{{"id"}, {"runtimeAnimatorFileName"}, {"cutSceneId"}, {"x"}, {"y"}, {"titleLocalizationId"}}}},
    };
    return shapes;
}

// Walks one object and builds the field name on the way down. In an npc record,
// "npcDialogueArrays" leads to dialogueEntry, whose element 1 gets the path
// "npcDialogueArrays[1]"; its "npcDialogueList" leads on to dialogue, and an unexpected "foo" in
// there is reported as "npcDialogueArrays[1].npcDialogueList.foo".
void CheckObject(const nlohmann::json& object, const RecordShape& shape, const std::string& path,
                 const std::string& file, const std::string& record, ProblemList& problems) {
    if (!object.is_object()) return;  // wrong types are the parser's to report
    // The parsed object keeps its members sorted by name, so problems come out in that order and
    // not in the order of the file. A key written twice in one object appears only once here.
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The path is empty at the record itself, where a joining dot would give ".id" instead of
        // "id".
        const std::string field = path.empty() ? it.key() : path + "." + it.key();
        const MemberShape* member = shape.Find(it.key());
        if (!member) {
            problems.Add(file, record, field, "unknown member (the game ignores it: a misspelt name?)");
            // There is no shape for what lies below an unknown member, so it yields one problem
            // and its contents are not visited.
            continue;
        }
        if (!member->record) continue;
        // A shape does not say whether its member is one record or a list of them, so both forms
        // are followed. Elements that are not objects drop out at the top of the call.
        if (it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i) {
                CheckObject((*it)[i], *member->record, field + "[" + std::to_string(i) + "]", file, record,
                            problems);
            }
        } else {
            CheckObject(*it, *member->record, field, file, record, problems);
        }
    }
}

}  // namespace

// The pointer leads into the static map and may be kept. Callers have to allow for null when the
// name has no entry.
const RecordShape* RecordShapeOf(const std::string& tableName) {
    const auto& shapes = Shapes();
    auto it = shapes.find(tableName);
    return it == shapes.end() ? nullptr : &it->second;
}

void CheckMembers(const nlohmann::json& document, const std::string& file, const char* arrayKey,
                  const RecordShape& shape, const std::string& idKey, ProblemList& problems) {
    // A document that is a bare array or value has no member names to compare, so it is left to
    // the table parser.
    if (!document.is_object()) return;
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != arrayKey) {
            problems.Add(file, {}, it.key(),
                         std::string("unknown member (the records belong under \"") + arrayKey + "\")");
        }
    }
    // Runs after the loop above so that a misspelt array key is still reported. With "npcs"
    // expected and "npc" in the file, that one problem is all that comes out, as the records
    // cannot be found under the expected key.
    auto list = document.find(arrayKey);
    if (list == document.end() || !list->is_array()) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& element = (*list)[i];
        std::string id;
        if (element.is_object()) {
            auto idMember = element.find(idKey);
            // The string test matters because get would throw on a number. LoadTable catches that
            // exception silently, so the remaining records of the table would go unchecked.
            // Without a usable identifier id stays empty and the record is told by its position.
            if (idMember != element.end() && idMember->is_string()) id = idMember->get<std::string>();
        }
        // LoadedTable::Describe makes the same call with the same zero-based index, so both kinds
        // of message name a record alike.
        CheckObject(element, shape, {}, file, game::DescribeRecord(static_cast<int>(i), id), problems);
    }
}

}  // namespace content
