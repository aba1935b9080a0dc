// Liking arithmetic, who stands in the town when, the like conditions of quests, the stealing penalty
// and the saved record.
#include "NpcFixture.h"
#include "engine/physics/CapsuleCollider.h"

namespace game::npctest {
namespace {

// One row: the maximum level, where the character starts, the gain, and where it must end. A level
// costs 100 experience in every row.
struct IncCase {
    int maxLevel, level, exp, gain;
    int wantLevel, wantExp;
};

TEST_F(NpcTest, LikeIncExpRaisesSeveralLevelsAndCapsAtTheMaximum) {
    const IncCase cases[] = {
        {7, 1, 90, 230, 4, 20},  // 320: three levels up, 20 left over
        {4, 1, 90, 230, 4, 0},   // reaching the maximum level keeps no experience
        {7, 2, 50, 49, 2, 99},   // just short of a level
        {7, 2, 50, 50, 3, 0},    // exactly one level
        {4, 5, 0, 0, 4, 0},      // the ending level is brought back to the maximum by any gain
    };
    for (const IncCase& c : cases) {
        // The maximum comes from the table files, so each row needs its own load. `tables`
        // outlives the rebuild at the end of the loop, which is why both values are set again
        // every time, with the ending level kept one above the maximum.
        tables.system["npcLikeMaxLevel"] = c.maxLevel;
        tables.system["npcEndingLikeLevel"] = c.maxLevel + 1;
        ASSERT_NE(MakeManager(), nullptr);
        Npc& npc = Get("MINA");
        // Set directly and not through LikeIncExp, so a row can begin anywhere, even on the ending
        // level.
        npc.LikeLevel = c.level;
        npc.LikeExp = c.exp;
        npc.LikeIncExp(c.gain);
        EXPECT_EQ(npc.LikeLevel, c.wantLevel) << c.level << "/" << c.exp << " + " << c.gain;
        EXPECT_EQ(npc.LikeExp, c.wantExp) << c.level << "/" << c.exp << " + " << c.gain;
        // Rebuilds the fixture by hand so that MakeManager can load again within one test. `npc`
        // refers into the old runtime and must not be used past this point. The framework's own
        // TearDown then closes the last SetUp.
        TearDown();
        SetUp();
    }
}

TEST_F(NpcTest, LikeDecExpStopsAtTheBottomOfTheLevel) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& npc = Get("MINA");
    // A loss of 30 against less, exactly as much, and more: 20 and 30 both end at 0, and 50 keeps
    // 20. The level is set anew each round, so a drop in one case cannot hide in the next.
    for (auto [exp, want] : {std::pair{20, 0}, {30, 0}, {50, 20}}) {
        npc.LikeLevel = 3;
        npc.LikeExp = exp;
        npc.LikeDecExp(30);
        EXPECT_EQ(npc.LikeExp, want) << exp;
        EXPECT_EQ(npc.LikeLevel, 3);
    }
}

TEST_F(NpcTest, CharactersStandOnTheirDaysAndStayOnceMet) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");  // days 2 and 3, mornings
    auto shown = [&] { return mina.gameObject()->activeSelf(); };
    Morning(1);
    EXPECT_FALSE(shown());
    Morning(2);
    EXPECT_TRUE(shown());
    // Same day as the line before, but night: the day alone is not enough to show her.
    manager->ActiveNpcs(2, false, 2);
    EXPECT_FALSE(shown()) << "mornings only";
    Morning(4);
    EXPECT_FALSE(shown()) << "never spoken to: gone after her last day";

    // Going back from day 4 to day 3 works because ActiveNpcs is told the day. The touch then puts
    // MINA on the list, and the same day 4 that hid her above now shows her.
    Morning(3);
    mina.Collision();
    EXPECT_EQ(manager->DialogueNpcList, std::vector<std::string>{"MINA"});
    Morning(4);
    EXPECT_TRUE(shown()) << "met on day 3: stays every morning after";
    manager->ActiveNpcs(4, false, 2);
    EXPECT_FALSE(shown());

    // A talk after her listed days adds nothing (the list is unchanged; nothing to add twice either).
    manager->DialogueNpcList.clear();
    // DialogueNpcAdd takes no day, so it is set on the link. Day 5 lies past MINA's last day, 3,
    // and the list was emptied first so that an entry could only come from this call.
    links.day = 5;
    manager->DialogueNpcAdd("MINA");
    EXPECT_TRUE(manager->DialogueNpcList.empty());
}

TEST_F(NpcTest, MorningHandsOutConversationsAndNightKeepsWhatIsLeft) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& gil = Get("GIL");  // morning and night
    Morning(1);
    EXPECT_EQ(gil.DialogueMaxCount, 2);
    EXPECT_EQ(gil.SupplyCount, 2);
    EXPECT_TRUE(gil.toolTip->activeSelf());
    // The touch uses up one of the two conversations, leaving 1.
    gil.Collision();
    // Offers 5, a number that fits neither what was given nor what is left, so a refill at night
    // would show in the count.
    manager->ActiveNpcs(1, false, 5);
    EXPECT_TRUE(gil.gameObject()->activeSelf());
    EXPECT_EQ(gil.DialogueMaxCount, 1) << "nightfall hands out nothing new";
}

TEST_F(NpcTest, QuestLikeConditions) {
    ASSERT_NE(MakeManager(), nullptr);
    // With no conditions at all, "all of them" holds and "at least one" does not.
    EXPECT_TRUE(manager->NpcLikeLevelAndCheck("Q_LIKE_NONE"));
    EXPECT_FALSE(manager->NpcLikeLevelOrCheck("Q_LIKE_NONE"));
    // MINA needs 3, GIL needs 2.
    EXPECT_FALSE(manager->NpcLikeLevelOrCheck("Q_LIKE_ANY"));
    // GIL now meets his 2 exactly while MINA is still at 1 of 3, so one condition holds and the
    // other fails.
    Get("GIL").LikeLevel = 2;
    EXPECT_TRUE(manager->NpcLikeLevelOrCheck("Q_LIKE_ANY"));
    EXPECT_FALSE(manager->NpcLikeLevelAndCheck("Q_LIKE_ANY"));
    // One above the 3 she needs: a higher level counts too, not just the exact one.
    Get("MINA").LikeLevel = 4;
    EXPECT_TRUE(manager->NpcLikeLevelAndCheck("Q_LIKE_ANY"));
}

TEST_F(NpcTest, StealingCostsOnlyMarkedCharactersAndNeverALevel) {
    ASSERT_NE(MakeManager(), nullptr);
    Get("MINA").LikeLevel = 2;
    Get("MINA").LikeExp = 10;
    Get("GIL").LikeExp = 40;
    // MINA would go from 10 to -15 and stops at 0 without falling to level 1. GIL is not marked in
    // the table, so he keeps his 40 instead of dropping to 15.
    manager->NpcLikeExpDec(25);
    EXPECT_EQ(Get("MINA").LikeExp, 0);
    EXPECT_EQ(Get("MINA").LikeLevel, 2);
    EXPECT_EQ(Get("GIL").LikeExp, 40);
}

TEST_F(NpcTest, DriverStateIsByIdWithTheFieldsOwnNames) {
    ASSERT_NE(MakeManager(), nullptr);
    Morning(2);
    Npc& mina = Get("MINA");
    mina.LikeLevel = 2;
    mina.LikeExp = 15;
    const nlohmann::json state = manager->AutomationState();
    // Stops the test here if the key is missing, because `state` is const and reading an absent
    // key from a const JSON object is undefined.
    ASSERT_TRUE(state.contains("MINA")) << state.dump();
    const nlohmann::json& m = state["MINA"];
    EXPECT_EQ(m["active"], true);
    EXPECT_EQ(m["LikeLevel"], 2);
    EXPECT_EQ(m["LikeExp"], 15);
    for (const char* member : {"x", "y", "DialogueMaxCount", "SupplyCount"})
        EXPECT_TRUE(m.contains(member)) << member;
}

TEST_F(NpcTest, EndingAndHighestLevel) {
    ASSERT_NE(MakeManager(), nullptr);
    EXPECT_FALSE(manager->HasEndingLikeLevel());
    EXPECT_EQ(manager->GetMaxNpcLikeLevel(), 1);
    // 5 is the ending level in the table, one above the maximum, so this one change answers both
    // questions.
    Get("GIL").LikeLevel = 5;
    EXPECT_TRUE(manager->HasEndingLikeLevel());
    EXPECT_EQ(manager->GetMaxNpcLikeLevel(), 5);
}

TEST_F(NpcTest, NewRunStartsEveryCharacterAtTheBottomWithAnEmptyLogPerLevel) {
    // Neither value is the usual one (1 and 0), so a start that ignored the table would be
    // noticed.
    tables.system["npcLikeMinLevel"] = 2;
    tables.system["npcLikeMinExp"] = 5;
    ASSERT_NE(MakeManager(), nullptr);
    for (const char* id : {"MINA", "GIL"}) {
        const Npc& npc = Get(id);
        EXPECT_EQ(npc.LikeLevel, 2);
        EXPECT_EQ(npc.LikeExp, 5);
        std::vector<int> levels;
        // Collects the levels in the order the log yields them. The comparison below therefore
        // asks for ascending order as well as for the right levels: from the minimum, 2, up to the
        // ending level, 5.
        for (const auto& [level, ids] : npc.ShowedDialogueDictionary) {
            levels.push_back(level);
            EXPECT_TRUE(ids.empty());
        }
        EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 5}));
    }
    EXPECT_FALSE(SecureStore::GetObject(SecureStore::Keys::OBJECT_NPC_MANAGER_DATA)) << "nothing written";
}

TEST_F(NpcTest, SavedLikingAndLogComeBack) {
    ASSERT_NE(MakeManager(), nullptr);
    Morning(2);
    // From level 1 with 0 experience, 250 makes two levels and leaves 50: level 3.
    Get("MINA").LikeIncExp(250);
    Get("MINA").Collision();
    // Taken after the touch, so whatever the talk changed is part of the comparison.
    const Npc::SaveData before = Get("MINA").ToSaveData();
    ASSERT_TRUE(manager->Save().ok());

    // Spoils the state in memory but not the store, so the old values can only come back through
    // the load.
    Get("MINA").LikeLevel = 1;
    Get("MINA").ShowedDialogueDictionary.clear();
    manager->DialogueNpcList.clear();
    manager->LoadSaveData();
    EXPECT_EQ(Get("MINA").ToSaveData(), before);
    EXPECT_EQ(manager->DialogueNpcList, std::vector<std::string>{"MINA"});
}

TEST_F(NpcTest, ACharacterTheRecordLacksStartsAsInANewRun) {
    ASSERT_NE(MakeManager(), nullptr);
    NpcManager::SaveData record;
    // Level 3, 40 experience, and a log with one line shown at level 1. GIL is left out on
    // purpose.
    record.npcSaveDataDictionary["MINA"] = {3, 40, {{1, {"MINA_1_A"}}}};
    record.dialogueNpcList = {"MINA"};
    ASSERT_TRUE(SecureStore::SetObject(SecureStore::Keys::OBJECT_NPC_MANAGER_DATA, record).ok());
    // Raised first, so that the level 1 expected below has to come from the load and is not just
    // left over.
    Get("GIL").LikeLevel = 4;
    manager->LoadSaveData();
    EXPECT_EQ(Get("MINA").LikeLevel, 3);
    EXPECT_EQ(Get("MINA").LikeExp, 40);
    EXPECT_EQ(Get("GIL").LikeLevel, 1);
    EXPECT_EQ(Get("GIL").ShowedDialogueDictionary.size(), 5u);
}

TEST_F(NpcTest, ADamagedRecordReadsAsANewRun) {
    ASSERT_NE(MakeManager(), nullptr);
    ASSERT_TRUE(
        SecureStore::SetObject(SecureStore::Keys::OBJECT_NPC_MANAGER_DATA, {{"npcSaveDataDictionary", 7}})
            .ok());
    // Without this, a load that gave up and changed nothing would pass too, since she already
    // starts at level 1.
    Get("MINA").LikeLevel = 4;
    manager->LoadSaveData();
    EXPECT_EQ(Get("MINA").LikeLevel, 1);
}

}  // namespace
}  // namespace game::npctest

namespace game::npctest {
namespace {

TEST_F(NpcTest, ShownCharacterStandsAtItsPlaceWithATriggerSizedToItsPicture) {
    // Index 0 is MINA. The edits must come before MakeManager, which writes the tables out.
    tables.npcs[0]["x"] = 4.0;
    tables.npcs[0]["y"] = -6.0;
    tables.npcs[0]["runtimeAnimatorfileNameArrays"] = {
        {{"likeLevel", 5}, {"runtimeAnimatorFileName", "mina_stand"}}};
    sprites = {Picture("mina_stand", 150, 300)};
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    EXPECT_EQ(mina.gameObject()->name(), "MINA");
    EXPECT_EQ(mina.gameObject()->tag(), Npc::TAG_NPC);
    EXPECT_FLOAT_EQ(mina.gameObject()->position().x, 4.0f);
    EXPECT_FLOAT_EQ(mina.gameObject()->position().y, -6.0f);
    EXPECT_FALSE(mina.gameObject()->activeSelf()) << "hidden until a day shows it";

    Morning(2);
    // The sizes are checked after a frame has run with her active.
    runtime->Frame(1.0 / 60);
    auto* capsule = mina.gameObject()->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    const engine::Vec2 size = sprites[0]->worldSize();
    EXPECT_TRUE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->size().x, size.x);
    EXPECT_FLOAT_EQ(capsule->size().y, size.y);
    // Two thirds of the picture's height: with a picture 3 units tall the bubble sits at 2.
    EXPECT_FLOAT_EQ(mina.toolTip->localPosition().y, size.y / 1.5f);

    // GIL has no picture: nothing to touch.
    auto* gilCapsule = Get("GIL").gameObject()->GetComponent<engine::CapsuleCollider>();
    // GIL is also out on this morning, so it is the missing picture that switches his collider
    // off, not his being hidden. The component itself is still there.
    EXPECT_FALSE(gilCapsule->enabled());
}

}  // namespace
}  // namespace game::npctest
