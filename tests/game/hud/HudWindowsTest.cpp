// The eat-or-drop window, the sleep screen, the hit flash and the joystick window on the shell.
#include "HudFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/hud/GameUI.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/JoystickUI.h"
#include "game/hud/SleepUI.h"
#include "game/hud/UnderAttackUI.h"
#include "game/links/GamePlayerScreenLink.h"
#include "game/shell/FadeInFadeOutUI.h"

namespace hudtest {
namespace {

using Log = std::vector<std::string>;

class HudWindowsTest : public HudFixture {
  protected:
    Callback Note(const char* what) {
        return [this, what] {
            log.push_back(what);
            // The click that precedes or follows the callback tells the documented order.
            if (!EffectsPlaying().empty()) log.back() += " after click";
        };
    }
    Log log;
};

TEST_F(HudWindowsTest, ItemUseNamesTheItemAndEachButtonRunsItsOwnCallbackOnce) {
    ItemUsePopUpUI* ui = shell->itemUsePopUpUI;
    ui->Show();
    ui->Init("fish", Note("eat"), Note("drop"), Note("exit"));
    EXPECT_EQ(ui->contentsText->text(), "What will you do with the fish? (fish)");
    EXPECT_EQ(ui->eatText->text(), "Eat");
    EXPECT_EQ(ui->dropText->text(), "Drop");

    Press("itemUsePopUpUI/eatButton");
    EXPECT_FALSE(ui->IsShown());
    Step(60);  // let the click finish
    ui->Show();
    ui->Init("bread", Note("eat"), Note("drop"), Note("exit"));
    Press("itemUsePopUpUI/dropButton");
    Step(60);
    ui->Show();
    ui->Init("bread", Note("eat"), Note("drop"), Note("exit"));
    Back();  // the exit handler: callback first, then the click
    EXPECT_FALSE(ui->IsShown());
    EXPECT_EQ(log, (Log{"eat after click", "drop after click", "exit"}));

    Back();  // the window gave the key back
    EXPECT_EQ(earlierBacks, 1);
}

TEST_F(HudWindowsTest, ALanguageChangeRelabelsTheItemWindowButLeavesItsMessage) {
    ItemUsePopUpUI* ui = shell->itemUsePopUpUI;
    ui->Show();
    ui->Init("fish", DoNothing(), DoNothing(), DoNothing());
    SwitchLanguage(LocalizationManager::LANGUAGE_RUSSIAN);
    EXPECT_EQ(ui->eatText->text(), "Съесть");
    EXPECT_EQ(ui->contentsText->text(), "What will you do with the fish? (fish)");
    ui->Init("рыба", DoNothing(), DoNothing(), DoNothing());
    EXPECT_EQ(ui->contentsText->text(), "Что делать с рыба?");
}

TEST_F(HudWindowsTest, SleepScreenCountsTheDaysLeftOrNamesTheLastDay) {
    SleepUI* ui = shell->sleepUI;
    ui->Show();
    ui->Init(5 - 1 - 1, {});  // day 1 of 5 just ended
    EXPECT_EQ(ui->dayText->text(), "3 days left");
    ui->Init(1, {});
    EXPECT_EQ(ui->dayText->text(), "1 day left");
    ui->Init(0, {});  // the second-to-last day just ended
    EXPECT_EQ(ui->dayText->text(), "Tomorrow is the last day");
    EXPECT_EQ(ui->startText->text(), "Next day");
    EXPECT_EQ(ui->trackingText->text(), "Sweet dreams.");
    EXPECT_EQ(ui->timeText->text(), "");
    Step();
    EXPECT_TRUE(ui->startButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui->startAdButton->gameObject()->activeInHierarchy()) << "the third button stays hidden";

    // The day line on screen stays in the language it was made in; the next one follows the change.
    ui->Init(2, {});
    SwitchLanguage(LocalizationManager::LANGUAGE_RUSSIAN);
    EXPECT_EQ(ui->dayText->text(), "2 days left");
    EXPECT_EQ(ui->titleText->text(), "В меню");
    // Russian's three forms around the number.
    for (const auto& [day, line] : std::vector<std::pair<int, std::string>>{
             {1, "Остался 1 день"}, {2, "Осталось 2 дня"}, {5, "Осталось 5 дней"}, {21, "Остался 21 день"}})
        EXPECT_EQ((ui->Init(day, {}), ui->dayText->text()), line) << day;
}

TEST_F(HudWindowsTest, SleepScreensBackKeyActsAsItsTitleButton) {
    SleepUI* ui = shell->sleepUI;
    ui->Show();
    ui->Init(3, {});
    Back();
    EXPECT_FALSE(ui->IsShown());
    EXPECT_EQ(EffectsPlaying(), (std::vector<std::string>{"button"}));
    Back();  // a do-nothing action is current: the one from before the screen does not come back
    EXPECT_EQ(earlierBacks, 0);
}

TEST_F(HudWindowsTest, StartHidesTheSleepScreenOnlyOnceTheFadeHasCoveredIt) {
    SleepUI* ui = shell->sleepUI;
    FadeInFadeOutUI* fade = shell->fadeInFadeOutUI;
    ui->Show();
    ui->Init(3, {});
    Press("sleepUI/startButton");
    EXPECT_TRUE(fade->IsShown());
    EXPECT_TRUE(ui->IsShown());
    float lastShown = 0;  // the cover in the last frame the screen was up
    for (int i = 0; i < 120 && ui->IsShown(); ++i) {
        lastShown = fade->CoverOpacity();
        Step();
    }
    EXPECT_FALSE(ui->IsShown());
    EXPECT_FLOAT_EQ(lastShown, 1.0f) << "hidden before the screen was dark";
    EXPECT_TRUE(fade->IsFading()) << "the fade clears after the swap";
}

TEST_F(HudWindowsTest, StartPressedAgainDuringTheFadeNeitherRestartsItNorStartsTwoMornings) {
    SleepUI* ui = shell->sleepUI;
    int mornings = 0;
    ui->startNextMorning = [&mornings] { ++mornings; };
    ui->Show();
    ui->Init(3, {});
    int frames = 0;
    for (; frames < 240 && ui->IsShown(); ++frames) {
        if (frames % 10 == 0) Press("sleepUI/startButton");  // an impatient player taps on
        Step();
    }
    EXPECT_FALSE(ui->IsShown()) << "the taps held the sleep screen for " << frames << " frames";
    EXPECT_EQ(mornings, 1);
    ui->Show();
    ui->Init(2, {});  // the next night's screen starts the morning again
    Press("sleepUI/startButton");
    for (int i = 0; i < 120 && ui->IsShown(); ++i) Step();
    EXPECT_EQ(mornings, 2);
}

TEST_F(HudWindowsTest, HitFlashPlaysUntilTheCatsTimerReturnsItToRest) {
    UnderAttackUI* ui = shell->underAttackUI;
    ui->PlayUnderAttackIdleAni();  // hidden: nothing happens
    EXPECT_FALSE(ui->IsShown());

    ui->PlayUnderAttackAni();
    EXPECT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->animator()->currentStateName(), UnderAttackUI::STATE_UNDERATTACK_PLAY);
    Wait(1.2);
    EXPECT_EQ(ui->animator()->currentStateName(), UnderAttackUI::STATE_UNDERATTACK_PLAY) << "it loops";
    ui->PlayUnderAttackIdleAni();
    EXPECT_FALSE(ui->IsShown());
    EXPECT_EQ(ui->animator()->currentStateName(), UnderAttackUI::STATE_UNDERATTACK_IDLE);

    // A hit while the flash is up starts it over; the back key is never touched.
    ui->PlayUnderAttackAni();
    ui->PlayUnderAttackAni();
    Back();
    EXPECT_EQ(earlierBacks, 1);
}

TEST_F(HudWindowsTest, JoystickFollowsTheStickAndDropsToZeroWhenHidden) {
    JoystickUI* ui = shell->joystickUI;
    int interactions = 0;
    ui->Init([&] { ++interactions; });
    ui->Show();
    input->FeedStick({0, 1});
    Step();
    engine::Vec3 d = ui->GetDirection();
    EXPECT_FLOAT_EQ(d.y, 1);
    EXPECT_FLOAT_EQ(d.z, 0);

    ui->joystick->SetAxes({-0.6f, 0});  // as a finger would
    EXPECT_FLOAT_EQ(ui->GetDirection().x, -0.6f);
    ui->Hide();
    EXPECT_FLOAT_EQ(ui->GetDirection().x, 0);

    ui->Show();
    Press("joystickUI/interactionButton");
    EXPECT_EQ(interactions, 1);
}

// The cat reaches every window through its screen link; the stick reads zero while its window is
// hidden, even with a key held.
TEST_F(HudWindowsTest, TheCatsScreenLinkDrivesTheWindows) {
    GamePlayerScreenLink link(input);
    link.UpdateLifeSlider(57.9f, 100);
    EXPECT_EQ(shell->gameUI->lifeText->text(), "57/100");
    EXPECT_FALSE(link.IsGameUIShown());
    shell->gameUI->Show();
    EXPECT_TRUE(link.IsGameUIShown());
    link.SetIsActiveGameUI(true);
    EXPECT_TRUE(shell->gameUI->isActive());
    link.ShowItemUseEffect(0, -10);
    EXPECT_EQ(shell->gameUI->itemUseEffectHungryText->text(), "-10");

    input->FeedKey(engine::Key::Right, true);
    Step();
    EXPECT_EQ(link.JoystickDirection(), (engine::Vec2{0, 0}));
    int interactions = 0;
    link.SetJoystickInteraction([&] { ++interactions; });
    link.SetActiveJoystick(true);
    Step();
    EXPECT_EQ(link.JoystickDirection(), (engine::Vec2{1, 0})) << "the stick follows the keys";
    Press("joystickUI/interactionButton");
    EXPECT_EQ(interactions, 1);
    link.SetActiveJoystick(false);
    EXPECT_EQ(link.JoystickDirection(), (engine::Vec2{0, 0}));

    link.PlayUnderAttackAni();
    EXPECT_TRUE(shell->underAttackUI->IsShown());
    link.PlayUnderAttackIdleAni();
    EXPECT_FALSE(shell->underAttackUI->IsShown());

    link.ShowItemUsePopUp("fish", Note("eat"), Note("drop"), Note("exit"));
    EXPECT_EQ(shell->itemUsePopUpUI->contentsText->text(), "What will you do with the fish? (fish)");
    Press("itemUsePopUpUI/dropButton");
    EXPECT_EQ(log, (Log{"drop after click"}));
}

}  // namespace
}  // namespace hudtest
