// One document per table with every member set to a distinct value, so a member read under the wrong
// name or into the wrong field shows up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "game/data/AchievementData.h"
#include "game/data/CutSceneData.h"
#include "game/data/CutSceneDialogueData.h"
#include "game/data/DialogueData.h"
#include "game/data/EndingData.h"
#include "game/data/HiddenStoryNpcData.h"
#include "game/data/ItemData.h"
#include "game/data/ItemSupplierData.h"
#include "game/data/LocalizationData.h"
#include "game/data/QuestData.h"
#include "game/data/SavePointUpgradeData.h"
#include "game/data/SpecialItemData.h"
#include "game/data/SystemData.h"

using namespace game;
using Strings = std::vector<std::string>;

// The first record sets six members and the second gives an id alone, so a record with missing
// members still has to parse. GetId answers an index outside the table with empty text on either
// side: with two records, 2 is one past the end and -1 is before the start.
TEST(Tables, Item) {
    auto t = ParseOk<ItemData>(R"({"items": [
        {"id": "FISH", "spriteFileName": "fish", "uiSpriteFileName": "fish_ui", "hungry": 30, "life": 5,
         "nameLocalizationId": "ITEM_FISH"},
        {"id": "STONE"}]})");
    // The size has to hold before items[0] is read. ASSERT leaves the test here, where EXPECT
    // would go on and index the empty table that ParseOk returns after a failed parse. The other
    // table tests guard their first index the same way.
    ASSERT_EQ(t.GetItem().size(), 2u);
    // r refers into t, so t must outlive it and its record list must not change while r is in use.
    const ItemItem& r = t.items[0];
    EXPECT_EQ(r.id, "FISH");
    EXPECT_EQ(r.spriteFileName, "fish");
    EXPECT_EQ(r.uiSpriteFileName, "fish_ui");
    EXPECT_EQ(r.hungry, 30);
    EXPECT_EQ(r.life, 5);
    EXPECT_EQ(r.nameLocalizationId, "ITEM_FISH");
    EXPECT_EQ(t.GetId(0), "FISH");
    EXPECT_EQ(t.GetId(1), "STONE");
    EXPECT_EQ(t.GetId(2), "");
    EXPECT_EQ(t.GetId(-1), "");
}

// x and y have different sizes and opposite signs, so swapping them or losing the minus shows.
// Both 1.5 and -2.25 have an exact float form.
TEST(Tables, SpecialItem) {
    auto t = ParseOk<SpecialItemData>(R"({"specialItems": [
        {"id": "KEY", "spriteFileName": "key", "runtimeAnimatorFileName": "key_anim", "x": 1.5, "y": -2.25,
         "nameLocalizationId": "ITEM_KEY"}]})");
    ASSERT_EQ(t.specialItems.size(), 1u);
    const SpecialItemItem& r = t.specialItems[0];
    EXPECT_EQ(t.GetId(0), "KEY");
    EXPECT_EQ(r.spriteFileName, "key");
    EXPECT_EQ(r.runtimeAnimatorFileName, "key_anim");
    EXPECT_FLOAT_EQ(r.x, 1.5f);
    EXPECT_FLOAT_EQ(r.y, -2.25f);
    EXPECT_EQ(r.nameLocalizationId, "ITEM_KEY");
}

// Similar members get values that can be told apart: endingLocalizationId is END_TEXT_1 and
// titleLocalizationId is END_TITLE_1, so the two strings cannot trade places unseen. Keep that up
// when adding a member.
TEST(Tables, Ending) {
    auto t = ParseOk<EndingData>(R"({"endings": [
        {"id": "ENDING_1", "npcId": "NPC_1", "likeLevel": 4, "endingLocalizationId": "END_TEXT_1",
         "objectFileName": "ending_1", "x": 3, "y": 4.5, "titleLocalizationId": "END_TITLE_1",
         "cutSceneId": "CUT_SCENE_9"}]})");
    ASSERT_EQ(t.endings.size(), 1u);
    const EndingItem& r = t.endings[0];
    EXPECT_EQ(t.GetId(0), "ENDING_1");
    EXPECT_EQ(r.npcId, "NPC_1");
    EXPECT_EQ(r.likeLevel, 4);
    EXPECT_EQ(r.endingLocalizationId, "END_TEXT_1");
    EXPECT_EQ(r.objectFileName, "ending_1");
    EXPECT_FLOAT_EQ(r.x, 3.0f);  // an integer in the data reads as a float
    EXPECT_FLOAT_EQ(r.y, 4.5f);
    EXPECT_EQ(r.titleLocalizationId, "END_TITLE_1");
    EXPECT_EQ(r.cutSceneId, "CUT_SCENE_9");
}

// Whole numbers are compared exactly. Fractions such as 0.6 and 0.35 have no exact binary form, so
// EXPECT_FLOAT_EQ is used for them, which accepts a difference of up to four units in the last
// place. Keys have to be spelled as the parser reads them, playerCarCollisionDmagae included:
// changing a name in the document alone would leave the field without its value.
TEST(Tables, System) {
    auto t = ParseOk<SystemData>(R"({"systems": [{
        "id": "SYSTEM", "npcLikeMaxLevel": 6, "npcEndingLikeLevel": 5, "npcLikeMinLevel": 1,
        "npcLikeMaxExp": 100, "npcLikeMinExp": 2, "npcDialogueMaxCount": 3, "totalDay": 10, "totalTime": 600,
        "morningOfTimePercent": 0.6, "waitTime": 7, "playerMaxHungry": 101.5, "playerMaxLife": 102.5,
        "playerDecHungry": 0.25, "playerDecLife": 0.5, "playerRainDecHungry": 0.75, "playerRainDecLife": 1.25,
        "playerCarCollisionDmagae": 20.5, "playerCarNoCollisionTime": 1.75, "playerUnderAttackUIShowTime": 0.4,
        "playerSavePointIntervalX": -1.5, "playerSavePointIntervalY": 0.125,
        "playerNoSleepPanltyLifePercent": 0.3, "playerNoSleepPanltyHungryPercent": 0.35,
        "playerSleepRecoveryLifePercent": 0.45, "playerSleepRecoveryHungryPercent": 0.55,
        "adRecoveryHungry": 40, "stealDecLikeExp": 11, "fistDecLife": 12, "rainyDayCount": 2,
        "rainyDayList": [3, 8], "noRainyDayList": [1], "playerMoveSpeed": 2.5, "nonBehaviorDieDayCount": 13,
        "specialItemList": ["KEY", "BELL"], "savePointId": "SAVE", "npcIncLikeExp": 14,
        "goodPresentLikeExp": 15, "normalPresentLikeExp": 16, "badPresentLikeExp": 17, "nonPresentLikeExp": 18,
        "savePointUpgradeList": ["SP_0", "SP_1"], "savePointUpgradeNpcX": 9.5, "savePointUpgradeNpcY": -9.5,
        "blindItemSpriteFileName": "blind"}]})");
    ASSERT_EQ(t.systems.size(), 1u);
    const SystemItem& r = t.systems[0];
    EXPECT_EQ(t.GetId(0), "SYSTEM");
    EXPECT_EQ(r.npcLikeMaxLevel, 6);
    EXPECT_EQ(r.npcEndingLikeLevel, 5);
    EXPECT_EQ(r.npcLikeMinLevel, 1);
    EXPECT_EQ(r.npcLikeMaxExp, 100);
    EXPECT_EQ(r.npcLikeMinExp, 2);
    EXPECT_EQ(r.npcDialogueMaxCount, 3);
    EXPECT_EQ(r.totalDay, 10);
    EXPECT_EQ(r.totalTime, 600);
    EXPECT_FLOAT_EQ(r.morningOfTimePercent, 0.6f);
    EXPECT_EQ(r.waitTime, 7);
    // The halves in 101.5 and 102.5 matter: a member narrowed to an integer on the way would lose
    // them and fail here.
    EXPECT_FLOAT_EQ(r.playerMaxHungry, 101.5f);
    EXPECT_FLOAT_EQ(r.playerMaxLife, 102.5f);
    EXPECT_FLOAT_EQ(r.playerDecHungry, 0.25f);
    EXPECT_FLOAT_EQ(r.playerDecLife, 0.5f);
    EXPECT_FLOAT_EQ(r.playerRainDecHungry, 0.75f);
    EXPECT_FLOAT_EQ(r.playerRainDecLife, 1.25f);
    EXPECT_FLOAT_EQ(r.playerCarCollisionDmagae, 20.5f);
    EXPECT_FLOAT_EQ(r.playerCarNoCollisionTime, 1.75f);
    EXPECT_FLOAT_EQ(r.playerUnderAttackUIShowTime, 0.4f);
    EXPECT_FLOAT_EQ(r.playerSavePointIntervalX, -1.5f);
    EXPECT_FLOAT_EQ(r.playerSavePointIntervalY, 0.125f);
    EXPECT_FLOAT_EQ(r.playerNoSleepPanltyLifePercent, 0.3f);
    EXPECT_FLOAT_EQ(r.playerNoSleepPanltyHungryPercent, 0.35f);
    EXPECT_FLOAT_EQ(r.playerSleepRecoveryLifePercent, 0.45f);
    EXPECT_FLOAT_EQ(r.playerSleepRecoveryHungryPercent, 0.55f);
    EXPECT_EQ(r.adRecoveryHungry, 40);
    EXPECT_EQ(r.stealDecLikeExp, 11);
    EXPECT_EQ(r.fistDecLife, 12);
    EXPECT_EQ(r.rainyDayCount, 2);
    // Lists are compared whole, so length and order both count: 8 before 3 would fail. The
    // parentheses around the vector are needed because the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(r.rainyDayList, (std::vector<int>{3, 8}));
    EXPECT_EQ(r.noRainyDayList, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(r.playerMoveSpeed, 2.5f);
    EXPECT_EQ(r.nonBehaviorDieDayCount, 13);
    EXPECT_EQ(r.specialItemList, (Strings{"KEY", "BELL"}));
    EXPECT_EQ(r.savePointId, "SAVE");
    EXPECT_EQ(r.npcIncLikeExp, 14);
    EXPECT_EQ(r.goodPresentLikeExp, 15);
    EXPECT_EQ(r.normalPresentLikeExp, 16);
    EXPECT_EQ(r.badPresentLikeExp, 17);
    EXPECT_EQ(r.nonPresentLikeExp, 18);
    EXPECT_EQ(r.savePointUpgradeList, (Strings{"SP_0", "SP_1"}));
    EXPECT_FLOAT_EQ(r.savePointUpgradeNpcX, 9.5f);
    EXPECT_FLOAT_EQ(r.savePointUpgradeNpcY, -9.5f);
    EXPECT_EQ(r.blindItemSpriteFileName, "blind");
}

// Speaker and content are both identifiers of texts, not the wording itself, so this table has
// nothing to translate. The values differ in form, NPC_1 against D_1_TEXT, to expose a swap.
TEST(Tables, Dialogue) {
    auto t = ParseOk<DialogueData>(R"({"dialogues": [
        {"id": "D_1", "speakerLocalizationId": "NPC_1", "contentLocalizationId": "D_1_TEXT"}]})");
    ASSERT_EQ(t.dialogues.size(), 1u);
    EXPECT_EQ(t.GetId(0), "D_1");
    EXPECT_EQ(t.dialogues[0].speakerLocalizationId, "NPC_1");
    EXPECT_EQ(t.dialogues[0].contentLocalizationId, "D_1_TEXT");
}

// The document names the content before the speaker, the reverse of the dialogue table above.
// Members are found by key, so the order in the JSON must make no difference.
TEST(Tables, CutSceneDialogue) {
    auto t = ParseOk<CutSceneDialogueData>(R"({"cutSceneDialogues": [
        {"id": "CD_1", "contentLocalizationId": "CD_1_TEXT", "speakerLocalizationId": "CAT",
         "isAnimationIndexInc": true, "spriteFileName": "cat_face"}]})");
    ASSERT_EQ(t.cutSceneDialogues.size(), 1u);
    const CutSceneDialogueItem& r = t.cutSceneDialogues[0];
    EXPECT_EQ(t.GetId(0), "CD_1");
    EXPECT_EQ(r.contentLocalizationId, "CD_1_TEXT");
    EXPECT_EQ(r.speakerLocalizationId, "CAT");
    EXPECT_TRUE(r.isAnimationIndexInc);
    EXPECT_EQ(r.spriteFileName, "cat_face");
}

// The listed ids point at cut scene dialogues that this test does not supply. Parsing needs this
// table alone: the ids stay plain strings in data order and are not looked up here. The integer -4
// is read into a float member.
TEST(Tables, CutScene) {
    auto t = ParseOk<CutSceneData>(R"({"cutScenes": [
        {"id": "CUT_SCENE_1", "objectFileName": "opening", "cutSceneDialogueIdList": ["CD_1", "CD_2"],
         "x": -4, "y": 6.5}]})");
    ASSERT_EQ(t.cutScenes.size(), 1u);
    const CutSceneItem& r = t.cutScenes[0];
    EXPECT_EQ(t.GetId(0), "CUT_SCENE_1");
    EXPECT_EQ(r.objectFileName, "opening");
    EXPECT_EQ(r.cutSceneDialogueIdList, (Strings{"CD_1", "CD_2"}));
    EXPECT_FLOAT_EQ(r.x, -4.0f);
    EXPECT_FLOAT_EQ(r.y, 6.5f);
}

// Besides plain members, a quest holds two arrays of records, and parsing also builds
// questDialogueDictionary from questDialogueArrays with npcId as the key. The three dialogue lists
// have different lengths, two, one and three, so a list read into the wrong field fails on its
// size as well as its content.
TEST(Tables, Quest) {
    auto t = ParseOk<QuestData>(R"({"quests": [{
        "id": "QUEST_1", "acceptDialogueList": ["A1", "A2"], "incompleteDialogueList": ["I1"],
        "completeDialogueList": ["C1", "C2", "C3"], "specialItemId": "KEY", "recivedItemId": "FISH",
        "likeNpcArrays": [{"npcId": "NPC_2", "likeLevel": 3}, {"npcId": "NPC_3", "likeLevel": 1}],
        "isLikeLevelAll": true, "rewordItemId": "BONE", "x": 7.5, "y": 8.5, "npcId": "NPC_1",
        "achievementId": "ACHIEVEMENT_4",
        "questDialogueArrays": [{"npcId": "NPC_2", "dialogueList": ["Q2a", "Q2b"]},
                                {"npcId": "NPC_3", "dialogueList": ["Q3a"]}]}]})");
    ASSERT_EQ(t.quests.size(), 1u);
    const QuestItem& r = t.quests[0];
    EXPECT_EQ(t.GetId(0), "QUEST_1");
    EXPECT_EQ(r.acceptDialogueList, (Strings{"A1", "A2"}));
    EXPECT_EQ(r.incompleteDialogueList, (Strings{"I1"}));
    EXPECT_EQ(r.completeDialogueList, (Strings{"C1", "C2", "C3"}));
    EXPECT_EQ(r.specialItemId, "KEY");
    EXPECT_EQ(r.recivedItemId, "FISH");
    // Both entries are indexed below, so the count is asserted first. Their levels, 3 and 1,
    // differ to show that each entry keeps its own values.
    ASSERT_EQ(r.likeNpcArrays.size(), 2u);
    EXPECT_EQ(r.likeNpcArrays[1].npcId, "NPC_3");
    EXPECT_EQ(r.likeNpcArrays[1].likeLevel, 1);
    EXPECT_EQ(r.likeNpcArrays[0].likeLevel, 3);
    EXPECT_TRUE(r.isLikeLevelAll);
    EXPECT_EQ(r.rewordItemId, "BONE");
    EXPECT_FLOAT_EQ(r.x, 7.5f);
    EXPECT_FLOAT_EQ(r.y, 8.5f);
    EXPECT_EQ(r.npcId, "NPC_1");
    EXPECT_EQ(r.achievementId, "ACHIEVEMENT_4");
    ASSERT_EQ(r.questDialogueArrays.size(), 2u);

    ASSERT_EQ(r.questDialogueDictionary.Count(), 2);
    // ASSERT protects the dereference on the next line, since Find gives null for a key that is
    // not filed.
    ASSERT_NE(r.questDialogueDictionary.Find("NPC_3"), nullptr);
    EXPECT_EQ(r.questDialogueDictionary.Find("NPC_3")->dialogueList, (Strings{"Q3a"}));
    EXPECT_EQ(r.questDialogueDictionary.Find("NPC_2")->dialogueList, (Strings{"Q2a", "Q2b"}));
    // NPC_1 is the quest's own npcId but has no entry in questDialogueArrays. The dictionary is
    // keyed by the array's entries alone, so the lookup gives null.
    EXPECT_EQ(r.questDialogueDictionary.Find("NPC_1"), nullptr);
}

// Two supply records with different probabilities, 70 and 30, are checked twice: as the array that
// was read and as the dictionary built from it under itemId. The integer -3 has to arrive as a
// float.
TEST(Tables, ItemSupplier) {
    auto t = ParseOk<ItemSupplierData>(R"({"itemSuppliers": [{
        "id": "STALL_1", "isSteal": true, "runtimeAnimatorFileName": "stall", "x": 10.25, "y": -3,
        "itemSupplierSupplyCount": 4,
        "supplyItemArrays": [{"itemId": "FISH", "probability": 70}, {"itemId": "BONE", "probability": 30}]}]})");
    ASSERT_EQ(t.itemSuppliers.size(), 1u);
    const ItemSupplierItem& r = t.itemSuppliers[0];
    EXPECT_EQ(t.GetId(0), "STALL_1");
    EXPECT_TRUE(r.isSteal);
    EXPECT_EQ(r.runtimeAnimatorFileName, "stall");
    EXPECT_FLOAT_EQ(r.x, 10.25f);
    EXPECT_FLOAT_EQ(r.y, -3.0f);
    EXPECT_EQ(r.itemSupplierSupplyCount, 4);
    ASSERT_EQ(r.supplyItemArrays.size(), 2u);
    EXPECT_EQ(r.supplyItemArrays[1].itemId, "BONE");
    EXPECT_EQ(r.supplyItemArrays[1].probability, 30);

    ASSERT_EQ(r.supplyItemDictionary.Count(), 2);
    // FISH comes first in the document although BONE sorts before it, so a dictionary that ordered
    // its keys would fail here. Code that walks Entries() can rely on the order of the data.
    EXPECT_EQ(r.supplyItemDictionary.Entries()[0].first, "FISH");  // data order kept
    EXPECT_EQ(r.supplyItemDictionary.Find("FISH")->probability, 70);
}

// The key of the record list is the singular savePointUpgrade, the same name as the member. Each
// record nests one ability object and an array of item records, and parsing indexes the items
// under itemId in savePointUpgradeItemDic.
TEST(Tables, SavePointUpgrade) {
    auto t = ParseOk<SavePointUpgradeData>(R"({"savePointUpgrade": [{
        "id": "SP_1", "x": 2.5, "y": 3.5, "spriteFileName": "box_1",
        "startLocalizationIds": ["S1", "S2"], "incompleteLocalizaitonIds": ["I1"],
        "completeLocalizaitonIds": ["C1", "C2"], "toastLocalizationId": "TOAST_SP_1",
        "savePointUpgradeAbility": {"recoveryHungry": 1.5, "recoveryLife": 2.5, "life": 10.5, "hungry": 11.5,
                                    "speed": 0.75, "dialogueCount": 2},
        "savePointUpgradeItemArrays": [{"itemId": "STICK", "count": 3, "countLocalizaitonId": "CNT_STICK"},
                                       {"itemId": "CLOTH", "count": 1}]}]})");
    ASSERT_EQ(t.savePointUpgrade.size(), 1u);
    const SavePointUpgradeItem& r = t.savePointUpgrade[0];
    EXPECT_EQ(t.GetId(0), "SP_1");
    EXPECT_FLOAT_EQ(r.x, 2.5f);
    EXPECT_FLOAT_EQ(r.y, 3.5f);
    EXPECT_EQ(r.spriteFileName, "box_1");
    EXPECT_EQ(r.startLocalizationIds, (Strings{"S1", "S2"}));
    EXPECT_EQ(r.incompleteLocalizaitonIds, (Strings{"I1"}));
    EXPECT_EQ(r.completeLocalizaitonIds, (Strings{"C1", "C2"}));
    EXPECT_EQ(r.toastLocalizationId, "TOAST_SP_1");
    // The ability is a single nested object, not an array, so it is read straight from the record
    // with no size to check first. Its life and hungry are separate from recoveryLife and
    // recoveryHungry, hence 10.5 and 11.5 against 2.5 and 1.5.
    const SavePointUpgradeAbility& a = r.savePointUpgradeAbility;
    EXPECT_FLOAT_EQ(a.recoveryHungry, 1.5f);
    EXPECT_FLOAT_EQ(a.recoveryLife, 2.5f);
    EXPECT_FLOAT_EQ(a.life, 10.5f);
    EXPECT_FLOAT_EQ(a.hungry, 11.5f);
    EXPECT_FLOAT_EQ(a.speed, 0.75f);
    EXPECT_EQ(a.dialogueCount, 2);
    ASSERT_EQ(r.savePointUpgradeItemArrays.size(), 2u);
    EXPECT_EQ(r.savePointUpgradeItemArrays[0].count, 3);
    EXPECT_EQ(r.savePointUpgradeItemArrays[0].countLocalizaitonId, "CNT_STICK");
    // The CLOTH entry leaves this member out, and a missing string reads as empty text, not as a
    // parse failure.
    EXPECT_EQ(r.savePointUpgradeItemArrays[1].countLocalizaitonId, "");

    ASSERT_EQ(r.savePointUpgradeItemDic.Count(), 2);
    // Count 1 belongs to CLOTH and count 3 to STICK, so the value shows that the key leads to its
    // own record and not to the first one.
    EXPECT_EQ(r.savePointUpgradeItemDic.Find("CLOTH")->count, 1);
}

// Title and detail ids differ in their last letter alone, ACH_1_T against ACH_1_D, which is enough
// for the exact comparison to catch a swap.
TEST(Tables, Achievement) {
    auto t = ParseOk<AchievementData>(R"({"achievements": [
        {"id": "ACHIEVEMENT_1", "subjectLocalizationId": "ACH_1_T", "detailLocalizationId": "ACH_1_D",
         "spriteFileName": "ach_1"}]})");
    ASSERT_EQ(t.achievements.size(), 1u);
    const AchievementItem& r = t.achievements[0];
    EXPECT_EQ(t.GetId(0), "ACHIEVEMENT_1");
    EXPECT_EQ(r.subjectLocalizationId, "ACH_1_T");
    EXPECT_EQ(r.detailLocalizationId, "ACH_1_D");
    EXPECT_EQ(r.spriteFileName, "ach_1");
}

// Three strings and two coordinates with no value used twice: the animator, cut scene and title
// each have to land in their own member.
TEST(Tables, HiddenStoryNpc) {
    auto t = ParseOk<HiddenStoryNpcData>(R"({"hiddenStoryNpcs": [
        {"id": "H_1", "runtimeAnimatorFileName": "ghost", "cutSceneId": "CUT_SCENE_H1", "x": 0.5, "y": 1.5,
         "titleLocalizationId": "H_1_TITLE"}]})");
    ASSERT_EQ(t.hiddenStoryNpcs.size(), 1u);
    const HiddenStoryNpcItem& r = t.hiddenStoryNpcs[0];
    EXPECT_EQ(t.GetId(0), "H_1");
    EXPECT_EQ(r.runtimeAnimatorFileName, "ghost");
    EXPECT_EQ(r.cutSceneId, "CUT_SCENE_H1");
    EXPECT_FLOAT_EQ(r.x, 0.5f);
    EXPECT_FLOAT_EQ(r.y, 1.5f);
    EXPECT_EQ(r.titleLocalizationId, "H_1_TITLE");
}

// This table has no id member: GetId answers with the record's key instead. The document is a raw
// string, so the backslashes reach the JSON parser as written, and it is the parser that turns
// them into quotes and a line break.
TEST(Tables, LocalizationIsKeyedByKeyAndKeepsUnicode) {
    auto t = ParseOk<LocalizationData>(R"({"items": [
        {"key": "POP_UP_OK", "value": "확인"}, {"key": "HELLO", "value": "Привет, \"кот\"\n"}]})");
    ASSERT_EQ(t.items.size(), 2u);
    EXPECT_EQ(t.GetId(0), "POP_UP_OK");
    EXPECT_EQ(t.items[0].value, "확인");
    EXPECT_EQ(t.GetId(1), "HELLO");
    // Here the compiler resolves the escapes, so the expected text holds real quotes and one real
    // newline. The comparison is byte for byte, which also proves that the Cyrillic text came
    // through unchanged.
    EXPECT_EQ(t.items[1].value, "Привет, \"кот\"\n");
}
