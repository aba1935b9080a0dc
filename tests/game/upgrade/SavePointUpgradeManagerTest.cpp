// The upgrade character's stages: talking, giving, the owed-items line, the morning steps and the record.
#include "UpgradeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/SavePoint.h"

namespace game::upgradetest {
namespace {

using Keys = SecureStore::Keys;
using Lines = std::vector<std::string>;

// Follows stage 0 (BOX) from the first talk to full payment. The counts owed for fish and milk go
// 2/1, 1/1, 0/1 and 0/0; the gives before the last one close the window and resume play, and the
// last one sets isLevelUp and shows the thanks instead.
TEST_F(UpgradeTest, BringingTwoFishAndAMilkPaysTheStage) {
    MakeManager();
    manager->CollisionSavePointUpgardeNpc();
    EXPECT_EQ(links.lines, (Lines{"BOX_START_1", "BOX_START_2", "ITEM_FISH x 2\nITEM_MILK x 1"}));
    EXPECT_TRUE(links.isSelect);
    EXPECT_EQ(links.log, (Lines{"tutorial TUTORIAL_ACTIVE_GUIDE_3", "sound npc_upgrade_greeting"}));

    links.held = "FISH";
    links.give();
    EXPECT_FALSE(links.shown) << "a give that leaves items owed closes the window";
    EXPECT_FALSE(links.held) << "the fish was handed over";
    EXPECT_EQ(links.log.back(), "resume");

    manager->CollisionSavePointUpgardeNpc();
    EXPECT_EQ(links.lines, (Lines{"BOX_INCOMPLETE", "ITEM_FISH x 1\nITEM_MILK x 1"}));
    links.held = "FISH";
    links.give();
    TalkAndGive("MILK");
    EXPECT_TRUE(links.shown);
    EXPECT_EQ(links.lines, (Lines{"BOX_COMPLETE"}));
    EXPECT_FALSE(links.isSelect);
    EXPECT_TRUE(manager->isLevelUp);
    EXPECT_EQ(manager->UpgradeLevel(), 0) << "the stage changes the next morning, not now";
    EXPECT_TRUE(manager->upgradeItemDic.empty()) << "the next stage's list (it owes nothing) is loaded";

    // Between full payment and the next morning a talk gets one fixed line and no give callback,
    // because isLevelUp is still waiting to be used up by the morning steps.
    manager->CollisionSavePointUpgardeNpc();
    EXPECT_EQ(links.lines, (Lines{"SAVE_POINT_UPGRADE_UI_COMPLETE"}));
    EXPECT_FALSE(links.give);
    links.log.clear();
    links.exit();
    EXPECT_FALSE(links.shown);
    EXPECT_EQ(links.log, (Lines{"resume"}));
}

// A paid item keeps its entry at 0 instead of being dropped, so the owed line still names it. Milk
// is given first here and fish is still listed first: the line keeps the list's order, not the
// order of payment.
TEST_F(UpgradeTest, PaidItemsStayListedAtZero) {
    MakeManager();
    TalkAndGive("MILK");
    manager->CollisionSavePointUpgardeNpc();
    EXPECT_EQ(links.lines.back(), "ITEM_FISH x 2\nITEM_MILK x 0");
}

// Each case starts with 2 fish owed and milk at 0, then offers something that lowers no count. A
// refusal must leave the mouth, the list and isLevelUp as they were; for MILK that means the count
// stays at 0 and does not reach -1.
TEST_F(UpgradeTest, AnItemThatIsNotOwedStaysInTheMouth) {
    struct Case {
        const char* name;
        std::optional<std::string> held;
    };
    for (const Case& c : {Case{"nothing held", std::nullopt}, Case{"not asked for", "BREAD"},
                          Case{"already paid", "MILK"}, Case{"not an item at all", "KEY"}}) {
        SCOPED_TRACE(c.name);
        // The manager is reached through a static instance and gtest makes one fixture object per
        // test, so the loop rebuilds the fixture by hand. The fake is emptied too, or the lines
        // and callbacks of the previous case would still be in it.
        TearDown();
        SetUp();
        links = {};
        MakeManager();
        TalkAndGive("MILK");  // milk paid: 2 fish still owed
        TalkAndGive(c.held);
        EXPECT_EQ(links.lines, (Lines{"SAVE_POINT_UPGRADE_UI_NO_ITEM"}));
        EXPECT_FALSE(links.isSelect);
        EXPECT_EQ(links.held, c.held);
        EXPECT_EQ(manager->upgradeItemDic,
                  (SavePointUpgradeManager::UpgradeItemDic{{"FISH", 2}, {"MILK", 0}}));
        EXPECT_FALSE(manager->isLevelUp);
        links.exit();
        EXPECT_EQ(links.log.back(), "resume");
    }
}

TEST_F(UpgradeTest, TheMorningAfterPayingBringsTheNextStage) {
    MakeManager();
    Morning();  // a first morning: stage 0, no toast (counted as shown in a new save point)
    EXPECT_EQ(links.log, (Lines{"achievement all"}));
    EXPECT_EQ(manager->savePoint->gameObject()->position().x, 1.0f);

    manager->CollisionSavePointUpgardeNpc();
    for (const char* item : {"FISH", "FISH", "MILK"}) TalkAndGive(item);
    links.log.clear();
    // UpdateLevel uses up isLevelUp, so stage 0 becomes 1 once. The toast is last in the log
    // because UpdateToast runs after UpdateLevel.
    Morning();
    EXPECT_EQ(manager->UpgradeLevel(), 1);
    EXPECT_FALSE(manager->isLevelUp);
    EXPECT_FALSE(manager->isStartUpgrade);
    EXPECT_EQ(links.log, (Lines{"achievement stage", "achievement all", "toast TOAST_CRATE"}));
    const engine::GameObject* point = manager->savePoint->gameObject();
    EXPECT_EQ(point->position().x, 2.0f);
    EXPECT_EQ(point->position().y, -2.0f);
    EXPECT_EQ(point->GetComponent<engine::SpriteRenderer>()->picture()->name(), "crate");
    // The cat reaches the spot on the ground: the area is the lower half of the new picture.
    const engine::Vec2 picture = point->GetComponent<engine::SpriteRenderer>()->picture()->worldSize();
    // A half-height box moved up by a quarter of the height spans 0 to 0.5 of the picture, counted
    // from the object's position. Both values must follow the picture when the stage changes it.
    const auto* area = point->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(area->size().x, picture.x);
    EXPECT_EQ(area->size().y, picture.y * 0.5f);
    EXPECT_EQ(area->offset().y, picture.y * 0.25f);
    const SavePointUpgradeAbility a = manager->GetSavePointUpgradeAbility();
    EXPECT_EQ(a.life, 10.0f);
    EXPECT_EQ(a.hungry, 20.0f);
    EXPECT_EQ(a.speed, 0.5f);
    EXPECT_EQ(a.dialogueCount, 1);

    links.log.clear();
    Morning();
    EXPECT_EQ(links.log, (Lines{"achievement all"})) << "the toast shows once";
    EXPECT_EQ(manager->UpgradeLevel(), 1);
}

TEST_F(UpgradeTest, AStageOwingNothingLevelsUpSilentlyOnTheFirstTalk) {
    MakeManager();
    // Writes the fields directly to skip paying stage 0. The list has to be cleared with the
    // level, because it still holds BOX's 2 fish and 1 milk while CRATE owes nothing.
    manager->upgradeLevel = 1;
    manager->upgradeItemDic.clear();
    manager->CollisionSavePointUpgardeNpc();
    EXPECT_FALSE(links.shown);
    EXPECT_TRUE(manager->isLevelUp);
    EXPECT_EQ(links.log.back(), "resume");

    Morning();
    EXPECT_EQ(manager->UpgradeLevel(), 2);
    // SHELTER's row lists 9 BREAD, but index 2 is the last of three stages, so the talk ends at
    // the max-level text with no give callback, whatever that row owes.
    manager->CollisionSavePointUpgardeNpc();
    EXPECT_EQ(links.lines, (Lines{"SAVE_POINT_UPGRADE_UI_MAX_LEVEL"})) << "the top stage asks for nothing";
    EXPECT_FALSE(links.give);

    manager->isLevelUp = true;  // however it got there, the stage never passes the list
    Morning();
    EXPECT_EQ(manager->UpgradeLevel(), 2);
}

TEST_F(UpgradeTest, TheRecordRoundTripsKeepingTheItemsOrder) {
    MakeManager();
    manager->upgradeLevel = 1;
    // MILK, BREAD, FISH is neither the table's order nor alphabetical, so a store that sorted the
    // items would fail. The flags below are each the opposite of their fresh-start values (true,
    // false, false), which also exposes a load that fell back to defaults.
    manager->upgradeItemDic = {{"MILK", 1}, {"BREAD", 0}, {"FISH", 3}};
    manager->isShowToast = false;
    manager->isStartUpgrade = true;
    manager->isLevelUp = true;
    ASSERT_TRUE(manager->Save().ok());

    manager->upgradeLevel = 0;
    manager->upgradeItemDic.clear();
    manager->isShowToast = manager->isStartUpgrade = manager->isLevelUp = false;
    manager->LoadSaveData();
    EXPECT_EQ(manager->UpgradeLevel(), 1);
    EXPECT_EQ(manager->upgradeItemDic,
              (SavePointUpgradeManager::UpgradeItemDic{{"MILK", 1}, {"BREAD", 0}, {"FISH", 3}}));
    EXPECT_FALSE(manager->isShowToast);
    EXPECT_TRUE(manager->isStartUpgrade);
    EXPECT_TRUE(manager->isLevelUp);
}

// A record is taken whole or not at all. The third case has a valid stage 1 and valid flags, with
// an object where the list should be an array, and the manager still starts at stage 0 with BOX's
// 2 fish and 1 milk.
TEST_F(UpgradeTest, NoUsableRecordStartsAtTheFirstStage) {
    struct Case {
        const char* name;
        std::optional<nlohmann::json> stored;
    };
    for (const Case& c :
         {Case{"nothing stored", std::nullopt}, Case{"damaged", nlohmann::json{{"upgradeLevel", "two"}}},
          Case{"items as an object", nlohmann::json{{"upgradeLevel", 1},
                                                    {"upgradeItemDic", {{"FISH", 1}}},
                                                    {"isShowToast", true},
                                                    {"isStartUpgrade", true},
                                                    {"isLevelUp", false}}}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The record has to be stored before MakeManager, since the manager loads it while being
        // built.
        if (c.stored) SecureStore::SetObject(Keys::OBJECT_SAVE_POINT_UPGRADE_DATA, *c.stored);
        MakeManager();
        EXPECT_EQ(manager->UpgradeLevel(), 0);
        EXPECT_EQ(manager->upgradeItemDic,
                  (SavePointUpgradeManager::UpgradeItemDic{{"FISH", 2}, {"MILK", 1}}));
        EXPECT_TRUE(manager->isShowToast);
        EXPECT_FALSE(manager->isStartUpgrade);
        EXPECT_FALSE(manager->isLevelUp);
    }
}

// Stage 7 lies past the last index of a three-stage list, so it is cut to 2 and the position is
// SHELTER's, x = 3.
TEST_F(UpgradeTest, AStoredStagePastAShorterListIsTheTopStage) {
    SecureStore::SetObject(Keys::OBJECT_SAVE_POINT_UPGRADE_DATA,
                           SavePointUpgradeManager::SaveData{7, {}, true, true, false});
    MakeManager();
    EXPECT_EQ(manager->UpgradeLevel(), 2);
    EXPECT_EQ(manager->SavePointPosition().x, 3.0f);
}

// The character's spot comes from the system row (3.5, -2), so it does not depend on the stage,
// unlike the save point's.
TEST_F(UpgradeTest, TheUpgradeCharacterStandsOnItsSystemSpot) {
    MakeManager();
    ASSERT_NE(manager->savePointUpgradeNpc, nullptr);
    EXPECT_EQ(manager->savePointUpgradeNpc->tag(), "SavePointUpgradeNpc");
    EXPECT_EQ(manager->savePointUpgradeNpc->position().x, 3.5f);
    EXPECT_EQ(manager->savePointUpgradeNpc->position().y, -2.0f);
    EXPECT_EQ(manager->savePoint->gameObject()->tag(), SavePoint::TAG);
}

}  // namespace
}  // namespace game::upgradetest
