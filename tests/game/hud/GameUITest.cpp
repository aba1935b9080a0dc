// The play display on the shell: numbers beside the bars, the day counter, the eating card's numbers
// and timing, and its three buttons that only answer once the cat is awake.
#include "HudFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/hud/GameUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/ToastPopUpUI.h"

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

namespace hudtest {
namespace {

bool Overlap(engine::Rect a, engine::Rect b) {
    return std::min(a.xMax(), b.xMax()) > std::max(a.x, b.x) &&
           std::min(a.yMax(), b.yMax()) > std::max(a.y, b.y);
}

// A toast (a steal, the morning's news) leaves the display's rows readable, on a wide screen and on a
// phone held upright.
TEST_F(GameUITest, AToastLeavesTheDisplaysRowsReadable) {
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init("TOAST");
    for (engine::IntSize size :
         {engine::IntSize{1920, 1080}, engine::IntSize{1280, 720}, engine::IntSize{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        shell->canvas()->SetScreenSize(size);
        Step(2);
        auto rect = [](engine::Component* c) {
            return c->gameObject()->GetComponent<engine::ui::RectTransform>()->screenRect();
        };
        const engine::Rect toast =
            rect(shell->toastPopUpUI->gameObject()->GetComponent<engine::ui::RectTransform>());
        for (engine::Component* row : std::initializer_list<engine::Component*>{
                 ui->hungrySlider, ui->hungryText, ui->lifeSlider, ui->lifeText, ui->timeSlider, ui->dayText})
            EXPECT_FALSE(Overlap(toast, rect(row)))
                << row->gameObject()->name() << " " << rect(row).x << "," << rect(row).y << " " << rect(row).w
                << "x" << rect(row).h << " under the toast " << toast.x << "," << toast.y << " " << toast.w
                << "x" << toast.h;
        EXPECT_GE(toast.y, 0);
        EXPECT_LE(toast.yMax(), float(size.h));
    }
}

// During a talk the character's bust stands on the conversation card, under the display's card.
TEST_F(GameUITest, TheTalkingCharactersBustLeavesTheDisplayClear) {
    shell->dialogueBackgroundUI->Show();
    shell->dialogueBackgroundUI->portrait->gameObject()->SetActive(true);
    engine::GameObject* card = ui->gameObject()->Find("statusPanel");
    ASSERT_NE(card, nullptr);
    for (engine::IntSize size :
         {engine::IntSize{1920, 1080}, engine::IntSize{1280, 720}, engine::IntSize{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        shell->canvas()->SetScreenSize(size);
        Step(2);
        const engine::Rect bust = shell->dialogueBackgroundUI->portrait->gameObject()
                                      ->GetComponent<engine::ui::RectTransform>()
                                      ->screenRect();
        const engine::Rect display = card->GetComponent<engine::ui::RectTransform>()->screenRect();
        EXPECT_FALSE(Overlap(bust, display))
            << "bust " << bust.x << "," << bust.y << " " << bust.w << "x" << bust.h << ", display "
            << display.x << "," << display.y << " " << display.w << "x" << display.h;
        EXPECT_GE(bust.h, display.h * 1.3f) << "and still reads as a bust";
    }
}

}  // namespace
}  // namespace hudtest
