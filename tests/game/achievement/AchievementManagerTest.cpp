// Clearing, the catch-ups, the saved record and the score, with the notice and the list as the game
// builds them.
#include "AchievementFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementContentsUI.h"
#include "game/links/GameNpcPlayLink.h"

namespace game::achievementtest {
namespace {

// Gives null for a switched-off image, so comparing with Sprite checks in one step that the image
// is on and has the right picture.
const engine::Picture* Shown(const engine::ui::Image* image) {
    return image->gameObject()->activeSelf() ? image->picture().get() : nullptr;
}

// Returns the picture GameData itself holds, so tests compare by address and not by pixels. The
// lookup is used unchecked: name has to be one of the pictures given in SetUp.
const engine::Picture* Sprite(const std::string& name) {
    return GameData::instance->SpriteFileDic().Find(name)->get();
}

TEST_F(AchievementTest, AFreshInstallListsEveryRowUnclearedAtZeroOfN) {
    MakeManager();
    EXPECT_EQ(Stored(), std::nullopt) << "nothing cleared, nothing written";
    // The reported state holds an entry for each table id, with false for the uncleared ones,
    // although the store has no record yet.
    EXPECT_EQ(automation->State()["achievements"], (nlohmann::json{{"ACHIEVEMENT_1", false},
                                                                   {"ACHIEVEMENT_2", false},
                                                                   {"ACHIEVEMENT_3", false},
                                                                   {"ACHIEVEMENT_4", false},
                                                                   {"ACHIEVEMENT_5", false}}));

    AchievementsUI& list = *shell->achievementsUI;
    list.Show();
    Step(2);
    EXPECT_EQ(list.scoreText->text(), "0/5");
    EXPECT_EQ(list.scoreSlider->value(), 0);
    EXPECT_EQ(list.scoreSlider->maxValue, 5);
    ASSERT_EQ(list.contentsUIList.size(), 5u);
    const char* order[] = {"ACHIEVEMENT_1", "ACHIEVEMENT_2", "ACHIEVEMENT_3", "ACHIEVEMENT_4",
                           "ACHIEVEMENT_5"};
    for (size_t i = 0; i < 5; ++i) {
        AchievementContentsUI& entry = *list.contentsUIList[i];
        EXPECT_EQ(entry.gameObject()->name(), order[i]) << "table order";
        EXPECT_EQ(Shown(entry.achievementImage), Sprite("achivement_incomplete")) << order[i];
        EXPECT_EQ(entry.detailText->text(), "Not yet") << order[i];
    }
    EXPECT_EQ(list.contentsUIList[1]->subjectText->text(), "Blanket") << "the name shows uncleared too";
    EXPECT_EQ(list.titleText->text(), "Achievements");

    // A cleared one shows its own picture and text the next time; the back key closes the list.
    manager->ClearAchievement("ACHIEVEMENT_4", false);
    list.Hide();
    list.Show();
    // No frame runs between Show and these checks, so Show itself has to refresh the score,
    // pictures and texts.
    EXPECT_EQ(list.scoreText->text(), "1/5");
    EXPECT_EQ(list.contentsUIList.size(), 5u) << "the entries are made once";
    // Entries follow table order from zero, so index 3 is ACHIEVEMENT_4.
    EXPECT_EQ(Shown(list.contentsUIList[3]->achievementImage), Sprite("achievement_4"));
    EXPECT_EQ(list.contentsUIList[3]->detailText->text(), "Found the scarf");
    // The key is only fed in here; the frames stepped next deliver it to the window.
    runtime->GetSystem<engine::Input>()->FeedBack();
    Step(2);
    EXPECT_FALSE(list.IsShown());
}

// An id the table lost stays stored but never counts: the score cannot pass the total.
TEST_F(AchievementTest, AStaleStoredIdIsKeptButNotCounted) {
    // Written before the manager exists, so it is loaded as a record left by an earlier run.
    ASSERT_TRUE(SecureStore::SetObject(
                    SecureStore::Keys::OBJECT_ACHIEVEMENT_DATA,
                    AchievementManager::SaveData{{{"ACHIEVEMENT_OLD", true}, {"ACHIEVEMENT_5", true}}})
                    .ok());
    MakeManager();
    EXPECT_EQ(manager->achievementDictionary.size(), 6u) << "the table's ids are added, the old one stays";
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_5"));
    // Two stored flags are true, but only ACHIEVEMENT_5 is in the table, so the count is 1.
    EXPECT_EQ(manager->CalculateClearAchievement(), 1);

    shell->achievementsUI->Show();
    EXPECT_EQ(shell->achievementsUI->scoreText->text(), "1/5");
    EXPECT_EQ(shell->achievementsUI->scoreSlider->value(), 1);

    // Clearing another achievement forces a write, which shows that the whole map is saved and not
    // just the table's ids.
    manager->ClearAchievement("ACHIEVEMENT_1", false);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->count("ACHIEVEMENT_OLD"), 1u) << "a later write keeps it";
    EXPECT_TRUE(stored->at("ACHIEVEMENT_1"));
}

// The record is valid JSON but lacks the achievement map, so the manager falls back to the five
// table ids, all uncleared, as on a fresh install.
TEST_F(AchievementTest, ADamagedRecordStartsEveryAchievementUncleared) {
    ASSERT_TRUE(SecureStore::SetObject(SecureStore::Keys::OBJECT_ACHIEVEMENT_DATA, {{"other", 1}}).ok());
    MakeManager();
    EXPECT_EQ(manager->achievementDictionary.size(), 5u);
    EXPECT_EQ(manager->CalculateClearAchievement(), 0);
}

// The level-up order the upgrades use: the stage's achievement with a notice, then the catch-up.
TEST_F(AchievementTest, ReachingLevelTwoAnnouncesItAndClearsLevelOneSilently) {
    MakeManager();
    SavePointUpgradeManager& upgrades = *SavePointUpgradeManager::instance;
    // Set after MakeManager on purpose: at level 1 the manager's first frame would already have
    // cleared ACHIEVEMENT_1, leaving nothing for the catch-up to do. UpdateLevel then raises the
    // level from 1 to 2.
    upgrades.upgradeLevel = 1;
    upgrades.isLevelUp = true;
    upgrades.UpdateLevel();
    ASSERT_EQ(upgrades.UpgradeLevel(), 2);
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_1"));
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_2"));
    EXPECT_FALSE(manager->IsClear("ACHIEVEMENT_3"));
    ASSERT_TRUE(Toast().IsShown());
    EXPECT_EQ(Toast().contentsText->text(), "Blanket! (Blanket)") << "one notice, every placeholder filled";
    EXPECT_EQ(Shown(Toast().contentImage), Sprite("achievement_2"));
    // A silent clear sets subjectId too but leaves the notice alone. The notice still naming the
    // blanket while subjectId names the box therefore proves the order of the two clears.
    EXPECT_EQ(manager->subjectId, "Cosy box") << "level 1 was cleared after the notice";
    EXPECT_EQ(NoticeSoundsPlaying(), 1);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->at("ACHIEVEMENT_1") && stored->at("ACHIEVEMENT_2"));
}

// Stage 0 and stages past the three that count clear nothing.
TEST_F(AchievementTest, StagesOutsideOneToThreeClearNothing) {
    MakeManager();
    SavePointUpgradeManager& upgrades = *SavePointUpgradeManager::instance;
    // The levels lie on either side of the range 1 to 3. Both the announcing check and the silent
    // catch-up have to ignore them.
    for (int level : {0, 4}) {
        upgrades.upgradeLevel = level;
        manager->CheckAchievementSavePoint();
        manager->CheckAchievementAllSavePoint();
    }
    EXPECT_EQ(manager->CalculateClearAchievement(), 0);
    EXPECT_FALSE(Toast().IsShown());
    upgrades.upgradeLevel = 3;
    // One call at level 3 clears stages 1, 2 and 3 together, hence the count of 3.
    manager->CheckAchievementAllSavePoint();
    EXPECT_EQ(manager->CalculateClearAchievement(), 3);
    EXPECT_FALSE(Toast().IsShown()) << "the catch-up is silent";
}

// A character's quest, as the characters' game adapter reports it.
TEST_F(AchievementTest, AQuestClearsOnceAndAClearedOneNeitherAnnouncesNorWrites) {
    MakeManager();
    GameNpcPlayLink npcLinks;
    npcLinks.ClearAchievement("ACHIEVEMENT_4", true);
    ASSERT_TRUE(Toast().IsShown());
    EXPECT_EQ(Toast().contentsText->text(), "Finders keepers! (Finders keepers)");
    // Long enough for the whole animation; the notice hides without any call from the test.
    Wait(3.4);
    ASSERT_FALSE(Toast().IsShown()) << "the animation's end hides the notice";

    // The record is removed while the manager still remembers the clear. Any write by the two
    // calls below would bring it back, so its absence proves that neither wrote.
    ASSERT_TRUE(SecureStore::DeleteKey(SecureStore::Keys::OBJECT_ACHIEVEMENT_DATA).ok());
    npcLinks.ClearAchievement("ACHIEVEMENT_4", true);
    npcLinks.ClearAchievement("ACHIEVEMENT_NOT_IN_TABLE", true);
    EXPECT_FALSE(Toast().IsShown());
    EXPECT_EQ(Stored(), std::nullopt) << "nothing was written";
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_4"));
}

TEST_F(AchievementTest, ASecondNoticeReplacesTheFirstAndGetsItsFullTime) {
    MakeManager();
    manager->ClearAchievement("ACHIEVEMENT_2", true);
    EXPECT_EQ(NoticeSoundsPlaying(), 1);
    // One second outlasts the half-second clip, so a sound counted after the second notice could
    // only be a new one.
    Wait(1.0);
    ASSERT_TRUE(Toast().IsShown());
    manager->ClearAchievement("ACHIEVEMENT_4", true);
    EXPECT_EQ(Toast().contentsText->text(), "Finders keepers! (Finders keepers)");
    EXPECT_EQ(Shown(Toast().contentImage), Sprite("achievement_4"));
    EXPECT_EQ(Toast().animator()->currentStateName(), AchievementsToastPopUpUI::TOAST_POP_UP);
    // No frame has run since the second clear, so a restarted animation is still at its beginning,
    // whereas one left running would be about a second in.
    EXPECT_LT(Toast().animator()->stateTime(), 0.05f) << "the animation starts again";
    EXPECT_EQ(NoticeSoundsPlaying(), 0) << "the sound plays only when the notice comes up from hidden";
    // This is 3.9 seconds after the first notice, past its end, but only 2.9 after the second. The
    // further 0.4 makes 3.3 seconds, by which time the second has ended as well.
    Wait(2.9);
    EXPECT_TRUE(Toast().IsShown()) << "the first notice's end no longer hides it";
    Wait(0.4);
    EXPECT_FALSE(Toast().IsShown());

    manager->ClearAchievement("ACHIEVEMENT_5", true);
    EXPECT_TRUE(Toast().IsShown());
    EXPECT_EQ(NoticeSoundsPlaying(), 1) << "shown again from hidden: the sound again";
}

// Reached endings clear their characters' quests silently on the first frame; an ending or quest the
// tables lost, and the endings of no character, are skipped.
TEST_F(AchievementTest, TheFirstFrameCatchesUpOnTheQuestsOfReachedEndings) {
    // The usable ending comes last, so the catch-up has to skip the two before it and carry on.
    // ENDING_GONE has no row, and ENDING_5 names a character that has none. NPC_1 also offers
    // QUEST_GONE, which has to be passed over too.
    endings.reached = {"ENDING_GONE", "ENDING_5", "ENDING_1"};
    // Set before the manager is made, so the same first frame has to catch up on the stage as well
    // as the quests.
    SavePointUpgradeManager::instance->upgradeLevel = 1;
    MakeManager();
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_4"));
    EXPECT_FALSE(manager->IsClear("ACHIEVEMENT_5")) << "NPC_2's ending was not reached";
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_1")) << "the stage already built";
    EXPECT_FALSE(Toast().IsShown());
    EXPECT_EQ(automation->State()["achievements"]["ACHIEVEMENT_4"], true);

    // The list is asked for again on each check, so an ending reached later is found without
    // rebuilding the manager.
    endings.reached.push_back("ENDING_2");
    manager->CheckAllAchievement();
    EXPECT_TRUE(manager->IsClear("ACHIEVEMENT_5"));
}

TEST_F(AchievementTest, WithoutTheEndingsNoEndingCountsAsReached) {
    withEndingLink = false;
    // ENDING_1 would clear ACHIEVEMENT_4 if the list were read, so the zero below shows that it
    // was not.
    endings.reached = {"ENDING_1"};
    MakeManager();
    // Runs the quest catch-up once more by itself, after the first frame in MakeManager, and it
    // has to cope with the missing link.
    manager->CheckAchievementAllQuest();
    EXPECT_EQ(manager->CalculateClearAchievement(), 0);
}

}  // namespace
}  // namespace game::achievementtest
