/*
 * Parses one filled character record and checks it in layers: first the plain members and nested
 * lists, then the keyed indexes that parsing builds over those lists, then the lookups that run on
 * the indexes. The tests share one constant JSON text, but each parses its own table, so the test
 * that edits a list cannot disturb the others. Two kinds of lookup are kept apart: Find wants the
 * exact key, while LevelKeyedChoice settles for the nearest entry that the data order offers. The
 * last test covers the order an edit needs, which is to change the list first and then build the
 * indexes again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "game/data/LevelKeyedChoice.h"
#include "game/data/NpcData.h"
#include "game/data/PresentLikeType.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

// One character with every member and every nested list filled, levels listed in increasing order.
constexpr const char* kFullNpc = R"({"npcs": [{
    "id": "NPC_1", "x": 12.5, "y": -6.25, "isLikeDialogue": true, "activeDay": [1, 2, 5],
    "isAppearMorning": true, "isAppearNight": false, "nameLocalizationId": "NPC_1_NAME",
    "npcLikeGiveItem": {"itemId": "FISH", "x": 13, "y": -6.5, "supplyCount": 2},
    "npcHeadPortrait": "npc1_head", "isNpcStealDecExp": true, "dialogueSoundFileName": "meow",
    "questArrays": [{"likeLevel": 2, "questId": "QUEST_1"}, {"likeLevel": 4, "questId": "QUEST_2"}],
    "cutSceneArrays": [{"likeLevel": 5, "cutSceneId": "CUT_SCENE_3"}],
    "likeItemArrays": [{"likeItem": "FISH", "presentLikeType": "GOOD"},
                       {"likeItem": "BREAD", "presentLikeType": "NORMAL"},
                       {"likeItem": "STONE", "presentLikeType": "BAD"},
                       {"likeItem": "BOMB", "presentLikeType": "FIST"}],
    "npcPortraitArrays": [{"likeLevel": 1, "spriteFileName": "p1"}, {"likeLevel": 3, "spriteFileName": "p3"},
                          {"likeLevel": 5, "spriteFileName": "p5"}],
    "npcDialogueArrays": [{"likeLevel": 1, "npcDialogueList": [{"dialogueIdList": ["D1", "D2"]},
                                                               {"dialogueIdList": ["D3"]}]}],
    "npcFavorDialogueArrays": [{"likeLevel": 1, "dialogueIdList": ["F1"]},
                               {"likeLevel": 2, "dialogueIdList": ["F2", "F3"]}],
    "npcPresentDialogueArrays": [{"likeLevel": 1, "npcPresentDialogue": {
        "goodDialogueIds": ["G1"], "normalDialogueIds": ["N1", "N2"], "badDialogueIds": ["B1"],
        "nonDialogueIds": ["X1"]}}],
    "runtimeAnimatorfileNameArrays": [{"likeLevel": 2, "runtimeAnimatorFileName": "npc1_a"},
                                      {"likeLevel": 4, "runtimeAnimatorFileName": "npc1_b"}],
    "npcHeadPortraitDictionaryArrays": [{"likeLevel": 0, "isBlind": true}, {"likeLevel": 2, "isBlind": false}]
}]})";

}  // namespace

// The numbers in the JSON, such as 12.5 and -6.25, are exact in binary, so a mismatch here means a
// member was read wrongly, not rounded.
TEST(NpcData, ReadsEveryMemberAndNestedList) {
    auto t = ParseOk<NpcData>(kFullNpc);
    ASSERT_EQ(t.npcs.size(), 1u);
    const NpcItem& n = t.npcs[0];
    EXPECT_EQ(t.GetId(0), "NPC_1");
    EXPECT_FLOAT_EQ(n.x, 12.5f);
    EXPECT_FLOAT_EQ(n.y, -6.25f);
    EXPECT_TRUE(n.isLikeDialogue);
    EXPECT_EQ(n.activeDay, (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(n.isAppearMorning);
    EXPECT_FALSE(n.isAppearNight);
    EXPECT_EQ(n.nameLocalizationId, "NPC_1_NAME");
    EXPECT_EQ(n.npcLikeGiveItem.itemId, "FISH");
    EXPECT_FLOAT_EQ(n.npcLikeGiveItem.x, 13.0f);
    EXPECT_FLOAT_EQ(n.npcLikeGiveItem.y, -6.5f);
    EXPECT_EQ(n.npcLikeGiveItem.supplyCount, 2);
    EXPECT_EQ(n.npcHeadPortrait, "npc1_head");
    EXPECT_TRUE(n.isNpcStealDecExp);
    EXPECT_EQ(n.dialogueSoundFileName, "meow");

    // List sizes are checked with ASSERT because indexing a vector past its end is undefined; a
    // list that came out short ends the test before the next line touches it.
    ASSERT_EQ(n.questArrays.size(), 2u);
    EXPECT_EQ(n.questArrays[1].likeLevel, 4);
    EXPECT_EQ(n.questArrays[1].questId, "QUEST_2");
    ASSERT_EQ(n.cutSceneArrays.size(), 1u);
    EXPECT_EQ(n.cutSceneArrays[0].likeLevel, 5);
    EXPECT_EQ(n.cutSceneArrays[0].cutSceneId, "CUT_SCENE_3");
    ASSERT_EQ(n.likeItemArrays.size(), 4u);
    EXPECT_EQ(n.likeItemArrays[2].likeItem, "STONE");
    // The list keeps the liking as the text from the file. It becomes an enum value only when
    // PresentLikeTypeOf is asked about an item.
    EXPECT_EQ(n.likeItemArrays[2].presentLikeType, "BAD");
    ASSERT_EQ(n.npcPortraitArrays.size(), 3u);
    EXPECT_EQ(n.npcPortraitArrays[1].likeLevel, 3);
    EXPECT_EQ(n.npcPortraitArrays[1].spriteFileName, "p3");
    ASSERT_EQ(n.npcDialogueArrays.size(), 1u);
    EXPECT_EQ(n.npcDialogueArrays[0].likeLevel, 1);
    ASSERT_EQ(n.npcDialogueArrays[0].npcDialogueList.size(), 2u);
    EXPECT_EQ(n.npcDialogueArrays[0].npcDialogueList[0].dialogueIdList, (Strings{"D1", "D2"}));
    EXPECT_EQ(n.npcDialogueArrays[0].npcDialogueList[1].dialogueIdList, (Strings{"D3"}));
    ASSERT_EQ(n.npcFavorDialogueArrays.size(), 2u);
    EXPECT_EQ(n.npcFavorDialogueArrays[1].likeLevel, 2);
    EXPECT_EQ(n.npcFavorDialogueArrays[1].dialogueIdList, (Strings{"F2", "F3"}));
    ASSERT_EQ(n.npcPresentDialogueArrays.size(), 1u);
    // A reference into the table, good only while t is alive and its lists are not resized.
    const NpcPresentDialogueItem& p = n.npcPresentDialogueArrays[0].npcPresentDialogue;
    EXPECT_EQ(n.npcPresentDialogueArrays[0].likeLevel, 1);
    EXPECT_EQ(p.goodDialogueIds, (Strings{"G1"}));
    EXPECT_EQ(p.normalDialogueIds, (Strings{"N1", "N2"}));
    EXPECT_EQ(p.badDialogueIds, (Strings{"B1"}));
    EXPECT_EQ(p.nonDialogueIds, (Strings{"X1"}));
    ASSERT_EQ(n.runtimeAnimatorfileNameArrays.size(), 2u);
    EXPECT_EQ(n.runtimeAnimatorfileNameArrays[1].likeLevel, 4);
    EXPECT_EQ(n.runtimeAnimatorfileNameArrays[1].runtimeAnimatorFileName, "npc1_b");
    ASSERT_EQ(n.npcHeadPortraitDictionaryArrays.size(), 2u);
    EXPECT_EQ(n.npcHeadPortraitDictionaryArrays[0].likeLevel, 0);
    EXPECT_TRUE(n.npcHeadPortraitDictionaryArrays[0].isBlind);
    EXPECT_FALSE(n.npcHeadPortraitDictionaryArrays[1].isBlind);
}

// The source lists stay in place beside their indexes, so a record can be walked in file order or
// looked up by key. The expected counts equal the list lengths because no key repeats within a
// list.
TEST(NpcData, BuildsEveryIndexByItsKey) {
    auto t = ParseOk<NpcData>(kFullNpc);
    ASSERT_EQ(t.npcs.size(), 1u);
    const NpcItem& n = t.npcs[0];

    EXPECT_EQ(n.questDictionary.Count(), 2);
    EXPECT_EQ(n.questDictionary.Find(4)->questId, "QUEST_2");
    // The quests sit at levels 2 and 4. Level 3 lies between them, and Find gives null instead of
    // moving on to 4 as LevelKeyedChoice would.
    EXPECT_EQ(n.questDictionary.Find(3), nullptr);  // exact level only
    EXPECT_EQ(n.cutSceneDictionary.Find(5)->cutSceneId, "CUT_SCENE_3");
    EXPECT_EQ(n.likeItemDictionary.Count(), 4);
    // This index is keyed by the item's id, unlike the level indexes around it, which are keyed by
    // an integer.
    EXPECT_EQ(n.likeItemDictionary.Find("BREAD")->presentLikeType, "NORMAL");
    EXPECT_EQ(n.npcPortraitDictionary.Count(), 3);
    EXPECT_EQ(n.npcPortraitDictionary.Find(5)->spriteFileName, "p5");
    EXPECT_EQ(n.npcDialogueDictionary.Find(1)->npcDialogueList.size(), 2u);
    EXPECT_EQ(n.npcFavorDialogueDictionary.Find(2)->dialogueIdList, (Strings{"F2", "F3"}));
    EXPECT_EQ(n.npcPresentDialogueDictionary.Find(1)->npcPresentDialogue.normalDialogueIds,
              (Strings{"N1", "N2"}));
    EXPECT_EQ(n.runtimeAnimatorfileNameDictionary.Find(2)->runtimeAnimatorFileName, "npc1_a");
    EXPECT_TRUE(n.npcHeadPortraitDictionary.Find(0)->isBlind);
}

TEST(NpcData, PortraitAndAnimatorFollowTheLevelKeyedChoice) {
    auto t = ParseOk<NpcData>(kFullNpc);
    ASSERT_EQ(t.npcs.size(), 1u);
    const NpcItem& n = t.npcs[0];
    EXPECT_EQ(LevelKeyedChoice(n.npcPortraitDictionary, 0)->spriteFileName, "p1");  // below every entry
    // The portraits are listed at 1, 3 and 5. For level 2 the walk passes 1, which is too low, and
    // stops at 3.
    EXPECT_EQ(LevelKeyedChoice(n.npcPortraitDictionary, 2)->spriteFileName, "p3");
    EXPECT_EQ(LevelKeyedChoice(n.npcPortraitDictionary, 9)->spriteFileName, "p5");  // above every entry
    // The animators are listed at 2 and 4, so level 3 passes 2 and takes the entry at 4.
    EXPECT_EQ(LevelKeyedChoice(n.runtimeAnimatorfileNameDictionary, 3)->runtimeAnimatorFileName, "npc1_b");
    // The head portrait entries are level 0 with isBlind true and level 2 with isBlind false.
    // Level 1 is already past the first, so the second serves and the flag reads false.
    EXPECT_FALSE(LevelKeyedChoice(n.npcHeadPortraitDictionary, 1)->isBlind);
}

// An item that the character does not list is an ordinary answer, not an error: FEATHER has no
// entry, so the result is NONE. The four listed items show that each text maps to the enum value
// of the same name.
TEST(NpcData, PresentOfAnUnlistedItemIsNone) {
    auto t = ParseOk<NpcData>(kFullNpc);
    ASSERT_EQ(t.npcs.size(), 1u);
    const NpcItem& n = t.npcs[0];
    EXPECT_EQ(PresentLikeTypeOf(n, "FISH"), PresentLikeType::GOOD);
    EXPECT_EQ(PresentLikeTypeOf(n, "BREAD"), PresentLikeType::NORMAL);
    EXPECT_EQ(PresentLikeTypeOf(n, "STONE"), PresentLikeType::BAD);
    EXPECT_EQ(PresentLikeTypeOf(n, "BOMB"), PresentLikeType::FIST);
    EXPECT_EQ(PresentLikeTypeOf(n, "FEATHER"), PresentLikeType::NONE);
    EXPECT_EQ(PresentLikeTypeOf(n, ""), PresentLikeType::NONE);
}

TEST(NpcData, RebuildingTheIndexesStartsAfresh) {
    auto t = ParseOk<NpcData>(kFullNpc);
    ASSERT_EQ(t.npcs.size(), 1u);
    // A second build must not trip over the entries of the first.
    EXPECT_EQ(t.ItemArrayToDictionary(), "");
    // The count stays at 3, one per portrait in the list. Entries left over from the first build
    // would make levels 1, 3 and 5 count as repeated keys.
    EXPECT_EQ(t.npcs[0].npcPortraitDictionary.Count(), 3);

    // Removes the portrait at level 5 from the list. The index is derived from the list, so the
    // build has to run again after the edit, and Find(5) giving null then shows that the old entry
    // did not linger.
    t.npcs[0].npcPortraitArrays.pop_back();
    EXPECT_EQ(t.ItemArrayToDictionary(), "");
    EXPECT_EQ(t.npcs[0].npcPortraitDictionary.Find(5), nullptr);
}
