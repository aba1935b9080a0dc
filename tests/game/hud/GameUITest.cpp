// The play display on the shell: numbers beside the bars, the day counter, the eating card's numbers
// and timing, and its three buttons that only answer once the cat is awake.
#include "HudFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/GameUI.h"
#include "game/shell/PauseUI.h"

namespace hudtest {
namespace {

class GameUITest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ui = shell->gameUI;
        ASSERT_NE(ui, nullptr);
        ui->Init([this] { ++stopped; }, [this] { ++resumed; });
        ui->Show();
        Step();
    }
    GameUI* ui = nullptr;
    int stopped = 0, resumed = 0;
};

TEST_F(GameUITest, BarsShowTheirFractionAndTheTruncatedNumber) {
    ui->UpdateLifeSlider(57.9f, 100);
    ui->UpdateHungrySlider(0.99f, 120);
    ui->UpdateTimeSlider(150, 300);
    EXPECT_EQ(ui->lifeText->text(), "57/100");
    EXPECT_FLOAT_EQ(ui->lifeSlider->value(), 0.579f);
    EXPECT_EQ(ui->hungryText->text(), "0/120");
    EXPECT_FLOAT_EQ(ui->timeSlider->value(), 0.5f);

    ui->UpdateDay("9");
    EXPECT_EQ(ui->dayText->text(), "D-9");
    ui->UpdateDay("DAY");
    EXPECT_EQ(ui->dayText->text(), "D-DAY");

    // The driver reads the same widgets by their field names.
    nlohmann::json windows = automation->State()["windows"]["gameUI"];
    EXPECT_EQ(windows["lifeText"]["text"], "57/100");
    EXPECT_EQ(windows["dayText"]["text"], "D-DAY");
}

TEST_F(GameUITest, EatingCardShowsSignedNumbersForItsTimeEvenAfterASecondMeal) {
    EXPECT_FALSE(ui->itemUseEffectAnimator->activeInHierarchy());
    ui->ShowItemUseEffect(0, -10);
    EXPECT_TRUE(ui->itemUseEffectAnimator->activeInHierarchy());
    EXPECT_EQ(ui->itemUseEffectHealthText->text(), "0");
    EXPECT_EQ(ui->itemUseEffectHungryText->text(), "-10");

    Wait(1.0);
    ui->ShowItemUseEffect(5, 30);
    EXPECT_EQ(ui->itemUseEffectHealthText->text(), "+5");
    EXPECT_EQ(ui->itemUseEffectHungryText->text(), "+30");
    Wait(1.0);  // past the first card's time
    EXPECT_TRUE(ui->itemUseEffectAnimator->activeInHierarchy()) << "the second card was cut short";
    Wait(0.6);
    EXPECT_FALSE(ui->itemUseEffectAnimator->activeInHierarchy());
}

TEST_F(GameUITest, ButtonsAndTheBackKeyDoNothingWhileTheCatWakesThenOpenPause) {
    // Off: a finger cannot press, a direct call and the back key do nothing.
    engine::AutomationWidget pause;
    ASSERT_TRUE(automation->findWidget("gameUI/pauseButton", pause));
    EXPECT_FALSE(pause.interactable);
    ui->OnPauseButton();
    ui->OnSettingsButton();
    ui->OnNpcListButton();
    Back();
    EXPECT_FALSE(shell->pauseUI->IsShown());
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(earlierBacks, 0) << "the display is a screen: its own action is current";

    ui->IsActiveGameUI(true);
    Press("gameUI/pauseButton");
    EXPECT_TRUE(shell->pauseUI->IsShown());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(EffectsPlaying(), (std::vector<std::string>{"button"}));
    Back();  // closes pause, which resumes play
    EXPECT_FALSE(shell->pauseUI->IsShown());
    EXPECT_EQ(resumed, 1);

    Back();  // back on the display: pause again
    EXPECT_TRUE(shell->pauseUI->IsShown());
    EXPECT_EQ(stopped, 2);
}

TEST_F(GameUITest, GoingToTheBackgroundOpensPauseAndComingBackLeavesItOpen) {
    ui->IsActiveGameUI(true);
    rt->ApplicationPause(true);
    EXPECT_TRUE(shell->pauseUI->IsShown());
    EXPECT_EQ(stopped, 1);
    rt->ApplicationPause(false);
    Step();
    EXPECT_TRUE(shell->pauseUI->IsShown());
    EXPECT_EQ(resumed, 0);

    // Not while the cat is waking, nor with the display hidden.
    shell->pauseUI->Hide();
    ui->IsActiveGameUI(false);
    rt->ApplicationPause(true);
    rt->ApplicationPause(false);
    ui->IsActiveGameUI(true);
    ui->Hide();
    rt->ApplicationPause(true);
    EXPECT_FALSE(shell->pauseUI->IsShown());
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace hudtest
