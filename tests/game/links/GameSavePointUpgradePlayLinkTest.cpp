// The save-point upgrades' links on the real town: the conversation window and the toast on the shell,
// and without the shell a talk that cannot be read hands play straight back; with the world or its
// cat gone every call is safe.
#include "engine/ui/Text.h"
#include "game/links/CatInWorldFixture.h"
#include "game/links/GameSavePointUpgradePlayLink.h"
#include "game/links/SavePointUpgradeLinkSet.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/upgrade/SavePointUpgradeUI.h"

namespace game::testing {
namespace {

class SavePointUpgradePlayLinkTest : public CatInWorldTest {
  protected:
    void SetUp() override {
        tables.system["savePointUpgradeList"] = {"BOX", "HOUSE"};
        for (const char* id : {"BOX", "HOUSE"})
            tables.savePointUpgrades.push_back(
                {{"id", id},
                 {"spriteFileName", "fish"},
                 {"startLocalizationIds", {"HELLO"}},
                 {"incompleteLocalizaitonIds", {"AGAIN"}},
                 {"completeLocalizaitonIds", {"THANKS"}},
                 {"savePointUpgradeItemArrays", {{{"itemId", "MILK"}, {"count", 1}}}}});
        CatInWorldTest::SetUp();
    }

    // The upgrade manager as the game builds it, over this link set.
    SavePointUpgradeManager* MakeUpgrades() {
        runtime->Instantiate(SavePointUpgradeManager::Template(
            {}, [](SavePointUpgradeManager& m) { SavePointUpgradeLinkSet::Install(m); }));
        return SavePointUpgradeManager::instance;
    }

    GameSavePointUpgradePlayLink link;
};

TEST_F(SavePointUpgradePlayLinkTest, TheWindowReadsTheLinesAndHandsEachButtonItsOwnStep) {
    MakeShell();
    MakeWorld();
    SavePointUpgradeUI& window = *shell->savePointUpgradeUI;
    int exit = 0, give = 0;
    link.ShowWindow(
        {"first", "last"}, true, [&] { ++exit; }, [&] { ++give; });
    ASSERT_TRUE(window.IsShown());
    Press("savePointUpgradeUI/skipButton");
    EXPECT_EQ(window.dialogueText->text(), "first");
    Press("savePointUpgradeUI/nextButton");
    Press("savePointUpgradeUI/skipButton");
    EXPECT_EQ(window.dialogueText->text(), "last");
    Press("savePointUpgradeUI/nextButton");
    EXPECT_EQ(window.dialogueText->text(), "last") << "the choice comes with the last line";
    Press("savePointUpgradeUI/giveButton");
    EXPECT_EQ(give, 1);
    EXPECT_EQ(exit, 0);
    Press("savePointUpgradeUI/exitButton");
    EXPECT_EQ(give, 1);
    EXPECT_EQ(exit, 1);
    link.HideWindow();
    EXPECT_FALSE(window.IsShown());

    link.ShowToast("A better box");
    ASSERT_TRUE(shell->toastPopUpUI->IsShown());
    EXPECT_EQ(shell->toastPopUpUI->contentsText->text(), "A better box");
}

// Every kind of talk with the upgrade character, with no window to read it in: play is not left
// suspended, and nothing is handed over behind the player's back.
TEST_F(SavePointUpgradePlayLinkTest, WithoutTheWindowEveryTalkHandsPlayStraightBack) {
    MakeWorld();
    SavePointUpgradeManager* upgrades = MakeUpgrades();
    ASSERT_NE(upgrades, nullptr);
    world->GameStart();
    player->SetItemId(std::string("MILK"));
    const struct {
        const char* talk;
        std::function<void()> before;
    } talks[] = {
        {"the first talk, a choice", [] {}},
        {"the reminder, a choice", [] {}},
        {"the paid stage, one line", [&] { upgrades->isLevelUp = true; }},
        {"the top stage, one line", [&] { upgrades->upgradeLevel = 1; }},
    };
    for (const auto& t : talks) {
        SCOPED_TRACE(t.talk);
        t.before();
        world->StopPlay();  // as walking up to the character does
        upgrades->CollisionSavePointUpgardeNpc();
        EXPECT_TRUE(Playing());
        EXPECT_EQ(player->GetItemId(), "MILK");
    }
    EXPECT_EQ(upgrades->upgradeItemDic.front().count, 1) << "still owed";
}

// The world, or just its cat, may be gone: nothing crashes, the mouth is empty and a window that
// cannot open runs its exit step (once) and never its give step.
class SavePointUpgradePlayLinkAlone : public SavePointUpgradePlayLinkTest,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(SavePointUpgradePlayLinkAlone, EveryCallIsSafeAndAWindowThatCannotOpenExits) {
    const bool withWorld = GetParam();
    if (withWorld) {
        MakeWorld(false);
        world->GameStart();
        world->StopTime();
    }
    EXPECT_EQ(link.HeldItemId(), std::nullopt);
    link.TakeHeldItem();
    link.ResumePlay();
    if (withWorld) {
        EXPECT_TRUE(world->isDecTime);
    }
    int exit = 0, give = 0;
    link.ShowWindow(
        {"HELLO"}, true, [&] { ++exit; }, [&] { ++give; });
    EXPECT_EQ(exit, 1);
    EXPECT_EQ(give, 0);
    link.ShowWindow({"HELLO"}, false, [&] { ++exit; }, {});
    EXPECT_EQ(exit, 2);
    link.HideWindow();
    link.ShowToast("A better box");
}

INSTANTIATE_TEST_SUITE_P(Links, SavePointUpgradePlayLinkAlone, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AWorldWithoutItsCat" : "NoWorld";
                         });

}  // namespace
}  // namespace game::testing
