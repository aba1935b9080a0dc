/*
 * Drives the player's screen link and pending story link through the callbacks they are given.
 * Every prompt takes one callback per outcome, and the tests record or count which of them ran.
 * Without shell windows the screen link answers a prompt by itself with the refusing callback; on
 * the shell fixture the callback waits for a button press. The cat tests put a real player over
 * one of the links and check that play, stopped for a prompt or a talk, is started again.
 */
#include <gtest/gtest.h>

#include "game/links/GamePlayerScreenLink.h"
#include "game/links/PlayerPendingStoryLink.h"
#include "game/player/PlayerFixture.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/ShellFixture.h"

namespace ptest {
namespace {

TEST(PlayerShellScreenLinkAlone, WindowsThatCannotOpenLetPlayGoOn) {
    engine::Runtime rt;
    auto& input = rt.AddSystem<engine::Input>();
    game::GamePlayerScreenLink link(&input);
    std::vector<std::string> ran;
    // Each call makes a callback that appends its own label, so the list shows which outcomes ran
    // and in what order.
    auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    link.ShowPopUp("POP_UP_SAVE_CONTENTS", "POP_UP_OK", note("ok"), note("exit"));
    link.ShowConfirmPopUp("CONFIRM_POP_UP_STEAL", "CONFIRM_POP_UP_YES", "CONFIRM_POP_UP_NO", note("yes"),
                          note("no"));
    link.ShowItemUsePopUp("fish", note("eat"), note("drop"), note("itemExit"));
    // Three prompts leave exactly three entries, so the accepting callbacks (ok, yes, eat) and
    // drop did not run.
    EXPECT_EQ(ran, (std::vector<std::string>{"exit", "no", "itemExit"}));

    input.FeedKey(engine::Key::Right, true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(link.JoystickDirection(), (Vec2{1, 0})) << "the keys stand in for the on-screen stick";
}

// A steal prompt that answers at once must still leave the cat playing.
TEST_F(PlayerTest, StealWithoutAShellResumesPlay) {
    game::GamePlayerScreenLink shellLink(input);
    GameObject* root = rt.Instantiate(game::Player::Template({}, Content(), {&world, &shellLink, &story}));
    cat = root->GetComponent<game::Player>();
    cat->GameStart({}, false);
    cat->StopAwakeAni();
    GameObject* bin = Supplier("bin", {0, 0}, {2, true, "fish"});
    Frames(2);
    cat->InteractionJoystickButton();
    EXPECT_TRUE(cat->enabled());
    // Compares the two counters instead of fixing a number: however often the world was stopped,
    // it must have been started as often.
    EXPECT_EQ(world.stopTime, world.startTime);
    EXPECT_EQ(world.suppliers[bin].count, 2);
}

// With no manager to answer, touching a character must not leave play stopped; the save point stands at
// its first stage and grants that stage's bonuses.
TEST_F(PlayerTest, PendingStoryResumesPlayAndGrantsTheFirstStage) {
    game::Dictionary<std::string, game::SavePointUpgradeItem> stages;
    game::SavePointUpgradeItem first, second;
    first.id = "stage_0";
    first.savePointUpgradeAbility.life = 10;
    second.id = "stage_1";
    second.savePointUpgradeAbility.life = 40;
    stages.Add(first.id, first);
    stages.Add(second.id, second);
    sys.savePointUpgradeList = {"stage_0", "stage_1"};
    // The resume step has to restart both the world and the cat; with only one of them started,
    // play would stay half stopped.
    game::PlayerPendingStoryLink pending(sys, stages, [this] {
        world.StartTime();
        cat->StartTime();
    });
    cat = rt.Instantiate(game::Player::Template({}, Content(), {&world, &screen, &pending}))
              ->GetComponent<game::Player>();
    cat->GameStart({}, false);
    cat->StopAwakeAni();
    // Taking off the 10 of stage_0 leaves a base of 100. Granting stage_1 as well would give 150,
    // and stage_1 alone 140.
    EXPECT_FLOAT_EQ(cat->MaxLife(), 110);

    Thing("boss_cat", "SavePointUpgradeNpc", {0.2f, 0});
    Frames(2);
    cat->InteractionJoystickButton();
    EXPECT_TRUE(cat->enabled());
    EXPECT_EQ(world.stopTime, 1);
    EXPECT_EQ(world.startTime, 1);
}

class PlayerShellTest : public shelltest::ShellFixture {};

TEST_F(PlayerShellTest, SavePromptAndStealConfirmationGoThroughTheShellWindows) {
    game::GamePlayerScreenLink link(input);
    int ok = 0, exit = 0;
    link.ShowPopUp(
        "POP_UP_SAVE_CONTENTS", "POP_UP_OK", [&] { ++ok; }, [&] { ++exit; });
    EXPECT_TRUE(shell->popUpUI->IsShown());
    Press("popUpUI/okButton");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(exit, 0);
    EXPECT_FALSE(shell->popUpUI->IsShown());

    int yes = 0, no = 0;
    link.ShowConfirmPopUp(
        "CONFIRM_POP_UP_STEAL", "CONFIRM_POP_UP_YES", "CONFIRM_POP_UP_NO", [&] { ++yes; }, [&] { ++no; });
    EXPECT_TRUE(shell->confirmPopUpUI->IsShown());
    Press("confirmPopUpUI/noButton");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

}  // namespace
}  // namespace ptest
