// What a contact plays (level conversations, quests, the ending level, the maximum-level offer), and
// the favour and present outcomes with their windows, effects and log.
#include "NpcFixture.h"

namespace game::npctest {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST_F(NpcTest, ContactsSpendTheDaysConversationsThenShowNothing) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    Morning(2);
    for (int talk = 0; talk < 2; ++talk) {
        links.playing = false;
        mina.Collision();
        EXPECT_EQ(windows.open, "dialogue");
        EXPECT_TRUE(windows.isSelect);
        ASSERT_EQ(windows.lines.size(), 1u);
        // Which of the two level 1 lines plays is left open, so either passes. What is fixed is
        // that the line shown is also logged under level 1.
        EXPECT_TRUE(windows.lines[0] == "MINA_1_A" || windows.lines[0] == "MINA_1_B") << windows.lines[0];
        EXPECT_TRUE(Contains(mina.ShowedDialogueDictionary[1], windows.lines[0]));
    }
    EXPECT_EQ(mina.DialogueMaxCount, 0);
    EXPECT_FALSE(mina.toolTip->activeSelf()) << "the last conversation hides the markers";
    EXPECT_FALSE(mina.interactionIcon->activeSelf());
    EXPECT_EQ(std::count(links.log.begin(), links.log.end(), "item BREAD 3,4"), 2) << "a gift per talk";
    EXPECT_TRUE(Contains(links.log, "sound greet_MINA"));

    // The window name and the play flag still hold what the second talk left. Clearing both makes
    // the checks below see only what this third contact does.
    windows.open.clear();
    links.playing = false;
    mina.Collision();
    EXPECT_EQ(windows.open, "") << "nothing is shown";
    EXPECT_TRUE(links.playing) << "the clock runs on";
    EXPECT_EQ(mina.DialogueMaxCount, 0);
}

// Walks one quest through its states by repeated contact, changing only the held item. The talk
// count reads 2 after the offer, 2 after the reminder and 1 after completion, so handing over the
// fish uses up a talk while asking again with the wrong item does not.
TEST_F(NpcTest, LevelQuestIsOfferedRemindedCompletedThenDone) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    mina.LikeLevel = 2;
    links.day = 2;
    manager->ActiveNpcs(2, true, 3);

    mina.Collision();
    EXPECT_EQ(windows.lines, Lines{"Q_FISH_ACCEPT"});
    EXPECT_FALSE(windows.isSelect);
    EXPECT_TRUE(links.IsInQuestList("Q_FISH"));
    EXPECT_EQ(mina.DialogueMaxCount, 2);

    links.held = "MILK";
    mina.Collision();
    EXPECT_EQ(windows.lines, Lines{"Q_FISH_INCOMPLETE"});
    EXPECT_FALSE(windows.isSelect);
    EXPECT_EQ(mina.DialogueMaxCount, 2) << "a reminder costs no conversation";
    EXPECT_EQ(links.held, "MILK");

    links.held = "FISH";
    mina.Collision();
    EXPECT_EQ(windows.lines, Lines{"Q_FISH_COMPLETE"});
    EXPECT_FALSE(windows.isSelect) << "a completed quest never opens the select window";
    EXPECT_EQ(mina.DialogueMaxCount, 1);
    EXPECT_FALSE(links.held) << "the fish is handed over";
    EXPECT_TRUE(Contains(links.log, "item SAUSAGE 7,8"));
    EXPECT_TRUE(Contains(links.log, "achievement ACH_Q_FISH"));
    EXPECT_TRUE(links.IsInQuestCompleteList("Q_FISH"));
    EXPECT_EQ(mina.ShowedDialogueDictionary[2],
              (Lines{"Q_FISH_ACCEPT", "Q_FISH_INCOMPLETE", "Q_FISH_COMPLETE"}));

    // With Q_FISH complete, the next contact falls back to an ordinary level 2 line, and the
    // choice is offered again.
    mina.Collision();
    EXPECT_TRUE(windows.lines == Lines{"MINA_2_A"} || windows.lines == Lines{"MINA_2_B"});
    EXPECT_TRUE(windows.isSelect);
}

TEST_F(NpcTest, ErrandLinesAreLoggedUnderTheQuestGiver) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& gil = Get("GIL");
    Npc& mina = Get("MINA");
    gil.LikeLevel = 3;
    Morning(2);
    gil.Collision();
    ASSERT_EQ(windows.lines, Lines{"Q_TALK_ACCEPT"});

    // Gives MINA a part in GIL's quest, so contact with her plays the errand line in place of one
    // of her own conversations.
    links.dialogueQuest["MINA"] = "Q_TALK";
    mina.Collision();
    EXPECT_EQ(windows.lines, Lines{"Q_TALK_MINA"});
    EXPECT_EQ(windows.npcId, "MINA");
    EXPECT_FALSE(windows.isSelect);
    EXPECT_TRUE(Contains(gil.ShowedDialogueDictionary[3], "Q_TALK_MINA"));
    // Every level of her log is checked, since the errand line must not turn up under another
    // level either. It belongs to GIL's level 3, where the quest was given.
    for (const auto& [level, ids] : mina.ShowedDialogueDictionary) EXPECT_TRUE(ids.empty()) << level;

    // The test marks nothing as done between the two contacts, so it is MINA's errand line that
    // lets the quest complete here.
    gil.Collision();
    EXPECT_EQ(windows.lines, Lines{"Q_TALK_COMPLETE"}) << "every character of the errand was spoken to";
}

TEST_F(NpcTest, EndingLevelAlwaysPlaysItsLastConversationWithoutAChoice) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& gil = Get("GIL");
    gil.LikeLevel = 5;
    manager->ActiveNpcs(1, true, 6);
    // Six contacts in a row with the same result show that the ending line is neither drawn at
    // random nor used up.
    for (int talk = 0; talk < 6; ++talk) {
        gil.Collision();
        EXPECT_EQ(windows.lines, Lines{"GIL_5_B"});
        EXPECT_FALSE(windows.isSelect);
    }
    EXPECT_TRUE(links.popUpText.empty());
}

TEST_F(NpcTest, MaximumLevelOffersTheEndingLevelOnceNobodyHoldsIt) {
    ASSERT_NE(MakeManager(), nullptr);
    // Without texts the pop-up reads its own identifier; naming the placeholder "MAX" shows the swap.
    manager->npcVariableName = "MAX";
    Npc& mina = Get("MINA");
    mina.LikeLevel = 4;
    Morning(2);
    mina.Collision();
    // MINA now stands where the placeholder MAX stood in the identifier.
    EXPECT_EQ(links.popUpText, "POP_UP_MINA_LIKE_LEVEL");
    EXPECT_EQ(links.popUpOk, "POP_UP_OK");
    EXPECT_FALSE(windows.isSelect);
    ASSERT_TRUE(links.popUpOkCallback);
    // Running the stored callback plays the part of the player's OK. It takes MINA from level 4 to
    // 5, which is what closes the offer to GIL below.
    links.popUpOkCallback();
    EXPECT_EQ(mina.LikeLevel, 5);
    EXPECT_TRUE(Contains(links.log, "passive 5"));

    // With MINA at the ending level, GIL at the maximum is not offered it.
    links.popUpText.clear();
    Npc& gil = Get("GIL");
    gil.LikeLevel = 4;
    gil.Collision();
    EXPECT_TRUE(links.popUpText.empty());
    EXPECT_TRUE(windows.isSelect);
}

// One present, given from level 2 with liking 40, and what must follow from it. An item can cost
// liking without being taken, so the two are stated separately.
struct PresentCase {
    const char* npc;
    std::optional<std::string> held;
    int wantExp;  // from 40
    const char* wantLine;
    bool itemTaken;
    float wantLifeLost;
    const char* wantEffect;  // first effect played, "" for none
};

TEST_F(NpcTest, PresentsByOutcome) {
    // From 40, MILK adds 50, FISH adds 20, and SPOILED and ROCK both take 30. ROCK differs from
    // SPOILED by the 15 life lost and the fist effect. PEBBLE is on neither character's list:
    // MINA's liking stays at 40, while GIL's drops to 10.
    const PresentCase cases[] = {
        {"MINA", "MILK", 90, "MINA_2_GOOD", true, 0, "heart"},
        {"MINA", "FISH", 60, "MINA_2_NORMAL", true, 0, "heart"},
        {"MINA", "SPOILED", 10, "MINA_2_BAD", true, 0, "bad"},
        {"MINA", "ROCK", 10, "MINA_2_BAD", true, 15, "fist"},
        {"MINA", "PEBBLE", 40, "MINA_2_NONE", false, 0, ""},  // unlisted, favours welcome: no loss
        {"GIL", "PEBBLE", 10, "GIL_2_NONE", false, 0, ""},    // unlisted, favours refused: the bad loss
    };
    for (const PresentCase& c : cases) {
        ASSERT_NE(MakeManager(), nullptr);
        Npc& npc = Get(c.npc);
        npc.LikeLevel = 2;
        npc.LikeExp = 40;
        links.held = c.held;
        links.playing = false;
        npc.PresentDialogue();
        // Reading held this way needs an item in every case. Giving with empty hands has its own
        // test below.
        const std::string what = std::string(c.npc) + " " + *c.held;
        EXPECT_EQ(windows.open, "present") << what;
        EXPECT_EQ(windows.lines, Lines{c.wantLine}) << what;
        EXPECT_EQ(npc.LikeExp, c.wantExp) << what;
        EXPECT_EQ(windows.likeExp, c.wantExp) << what << ": the window shows the liking after the change";
        EXPECT_EQ(links.lifeLost, c.wantLifeLost) << what;
        EXPECT_EQ(windows.effects.empty() ? "" : windows.effects[0], std::string(c.wantEffect)) << what;
        EXPECT_TRUE(Contains(npc.ShowedDialogueDictionary[2], c.wantLine)) << what;
        EXPECT_EQ(links.held.has_value(), true) << what << ": the item stays until the last line";
        ASSERT_TRUE(windows.endAction);
        // The liking changed when the window opened, but the rest waits for this action: it takes
        // the item if the present was accepted, closes the window and lets play go on. An unlisted
        // item stays in hand.
        windows.endAction();
        EXPECT_EQ(!links.held.has_value(), c.itemTaken) << what;
        EXPECT_EQ(windows.open, "") << what;
        EXPECT_TRUE(links.playing) << what;
        // Rebuilds the fixture inside the one test so that no case sees the last one's state; the
        // 15 life lost to ROCK, for instance, must not count against PEBBLE. Ending on SetUp also
        // leaves a live fixture for the framework's own TearDown after the loop.
        TearDown();
        SetUp();
        links = FakeLinks{};
        windows = FakeWindows{};
    }
}

TEST_F(NpcTest, PresentWithNothingHeldGoesBackToTheChoice) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    mina.LikeExp = 40;
    links.playing = false;
    mina.PresentDialogue();
    EXPECT_EQ(windows.lines, Lines{"PLAYER_NON_ITEM"});
    EXPECT_EQ(mina.LikeExp, 40);
    // Unlike the end of a real present, this end action returns to the select window for the same
    // character and leaves play stopped.
    windows.endAction();
    EXPECT_EQ(windows.open, "select");
    EXPECT_EQ(windows.npcId, "MINA");
    EXPECT_FALSE(links.playing) << "still in the conversation";
}

TEST_F(NpcTest, EffectsAreTakenDownAfterTheirTime) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    Morning(2);  // shown, so its routines run
    links.held = "MILK";
    mina.PresentDialogue();
    // The heart is still up after 1.0 second and gone by 1.3, so the two checks bracket its time
    // from both sides.
    Frames(1.0);
    EXPECT_FALSE(Contains(windows.effects, "hide heart"));
    Frames(0.3);
    EXPECT_TRUE(Contains(windows.effects, "hide heart"));

    links.held = "ROCK";
    mina.PresentDialogue();
    Frames(1.3);
    EXPECT_TRUE(Contains(windows.effects, "present idle"));
    EXPECT_TRUE(Contains(windows.effects, "hide fist"));
    EXPECT_TRUE(Contains(links.log, "under attack idle"));
}

TEST_F(NpcTest, FavourWelcomedRaisesLikingAndTheWindowShowsTheNewValues) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    // Starts close enough to the next level for a single favour to cross it: 95 at level 1 becomes
    // 5 at level 2. The window must be given those new values, not the ones from before the
    // favour.
    mina.LikeExp = 95;
    mina.FavorDialogue();
    EXPECT_EQ(windows.open, "favor");
    EXPECT_EQ(windows.lines, Lines{"MINA_1_FAVOR"});
    EXPECT_EQ(mina.LikeLevel, 2);
    EXPECT_EQ(mina.LikeExp, 5);
    EXPECT_EQ(windows.likeLevel, 2);
    EXPECT_EQ(windows.likeExp, 5);
    EXPECT_TRUE(Contains(mina.ShowedDialogueDictionary[1], "MINA_1_FAVOR")) << "logged before the level rose";
    EXPECT_TRUE(Contains(links.log, "tutorial TUTORIAL_ACTIVE_GUIDE_4"));
    EXPECT_EQ(links.lifeLost, 0);
}

TEST_F(NpcTest, FavourRefusedHitsTheCatAndPlayGoesOnUnderTheWindow) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& gil = Get("GIL");
    Morning(1);
    gil.LikeExp = 50;
    links.playing = false;
    gil.FavorDialogue();
    EXPECT_EQ(windows.open, "favor");
    // Liking falls from 50 to 20, the same 30 that a bad present costs.
    EXPECT_EQ(gil.LikeExp, 20);
    EXPECT_EQ(links.lifeLost, Npc::FAVOR_FIST_DEC_LIFE);
    EXPECT_TRUE(links.playing);
    EXPECT_TRUE(Contains(links.log, "sound npc_punch"));
    // Compares the whole list, so the fist must come before the shake and nothing else may have
    // been played yet.
    EXPECT_EQ(windows.effects, (Lines{"fist", "shake"}));
    Frames(1.3);
    EXPECT_TRUE(Contains(windows.effects, "favor idle"));
    EXPECT_TRUE(Contains(windows.effects, "hide fist"));
}

TEST_F(NpcTest, DialogueLogListsEveryLineByLevelWithItsSpeaker) {
    ASSERT_NE(MakeManager(), nullptr);
    Npc& mina = Get("MINA");
    // Recorded out of level order and with MINA_2_A given twice. The log must still list level 1
    // before level 2 and show the repeated line once.
    mina.RecordDialogue(2, {"MINA_2_A", "PLAYER_NON_ITEM"});
    mina.RecordDialogue(1, {"MINA_1_B"});
    mina.RecordDialogue(2, {"MINA_2_A"});
    EXPECT_EQ(mina.GetDialogue(),
              "MINA : MINA_1_B_TEXT\nMINA : MINA_2_A_TEXT\nPLAYER : DIALOGUE_PLAYER_NON_ITEM\n");
}

// With no windows there is no last line to wait for, so the contact itself must set play going
// again. The talk is still spent, from 2 down to 1.
TEST_F(NpcTest, WithoutWindowsAConversationHandsPlayBack) {
    ASSERT_NE(MakeManager(false), nullptr);
    Npc& mina = Get("MINA");
    Morning(2);
    links.playing = false;
    mina.Collision();
    EXPECT_TRUE(links.playing);
    EXPECT_EQ(mina.DialogueMaxCount, 1);
}

}  // namespace
}  // namespace game::npctest

namespace game::npctest {
namespace {

// One way to finish Q_TALK, or to fail to. Completion and the loss of the held item are separate,
// because liking and errands complete the quest without taking anything.
struct CompletionCase {
    const char* name;
    const char* wanted;   // recivedItemId
    const char* special;  // specialItemId
    bool likeCondition;   // MINA at level 2 or more
    std::optional<std::string> held;
    bool errandDone;
    bool wantComplete;
    bool wantItemTaken;
};

TEST_F(NpcTest, QuestCompletesByItemSpecialItemLikingOrErrand) {
    const CompletionCase cases[] = {
        {"brought item", "FISH", "", false, "FISH", false, true, true},
        {"wrong item", "FISH", "", false, "MILK", false, false, false},
        {"special item", "", "SCARF", false, "SCARF", false, true, true},
        {"liking", "", "", true, "MILK", false, true, false},
        {"errand", "", "", false, std::nullopt, true, true, false},
        {"nothing", "", "", false, std::nullopt, false, false, false},
    };
    for (const CompletionCase& c : cases) {
        // The tables are edited before MakeManager so that the manager is built with this case's
        // conditions.
        tables.quests[1]["recivedItemId"] = c.wanted;
        tables.quests[1]["specialItemId"] = c.special;
        tables.quests[1]["isLikeLevelAll"] = true;
        // The liking condition is present in every case but unmet until MINA is raised to level 2.
        // The item and errand cases complete without it, so any one condition is enough.
        tables.quests[1]["likeNpcArrays"] = {{{"npcId", "MINA"}, {"likeLevel", 2}}};
        ASSERT_NE(MakeManager(), nullptr) << c.name;
        Npc& gil = Get("GIL");
        gil.LikeLevel = 3;
        manager->ActiveNpcs(1, true, 5);
        gil.Collision();  // the offer
        ASSERT_EQ(windows.lines, Lines{"Q_TALK_ACCEPT"}) << c.name;
        // The special item is logged at the offer, and only when the quest names one.
        EXPECT_EQ(Contains(links.log, "special SCARF"), std::string(c.special) == "SCARF") << c.name;

        // The conditions are met only after the offer, so the first contact always gives the quest
        // and the second one judges it.
        if (c.likeCondition) Get("MINA").LikeLevel = 2;
        if (c.errandDone) links.spokenFor.insert("Q_TALK");
        links.held = c.held;
        gil.Collision();
        EXPECT_EQ(windows.lines, Lines{c.wantComplete ? "Q_TALK_COMPLETE" : "Q_TALK_INCOMPLETE"}) << c.name;
        EXPECT_EQ(links.IsInQuestCompleteList("Q_TALK"), c.wantComplete) << c.name;
        // Compares with what the case put in hand rather than testing for empty, so the cases that
        // hold nothing count as not taken.
        EXPECT_EQ(links.held != c.held, c.wantItemTaken) << c.name;
        TearDown();
        SetUp();
        // This test also edits the tables, so they are put back along with the links and windows.
        tables = NpcTables{};
        links = FakeLinks{};
        windows = FakeWindows{};
    }
}

}  // namespace
}  // namespace game::npctest
