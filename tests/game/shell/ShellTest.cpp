/*
 * Checks the parts of the shell that are not message windows: its single instance, the touch
 * effect, the validation of its settings, the loading of art, the cloning of templates and the
 * change between landscape and portrait. The layout tests change the canvas's screen size and then
 * run a frame, because widgets are refitted during a frame and not by the call itself. Going back
 * to landscape must restore the exact sizes and places from before.
 */
#include "ShellFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/FontFilterModePoint.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/PortraitPlace.h"
#include "game/shell/TouchEffectUI.h"

namespace shelltest {

using ShellTest = ShellFixture;

TEST_F(ShellTest, EveryWindowStartsHiddenButTheTouchEffectAndTheLoadingIndicatorIsHidden) {
    EXPECT_EQ(CanvasManager::instance, shell);
    // Create hands back the existing shell and ignores the new definition.
    EXPECT_EQ(CanvasManager::Create(*rt, def), shell) << "a second shell is never built";
    EXPECT_FALSE(shell->loading->activeSelf());
    EXPECT_TRUE(shell->touchEffectUI->gameObject()->activeInHierarchy());
    nlohmann::json windows = automation->State()["windows"];
    EXPECT_EQ(windows.size(), 1u) << windows.dump();
    EXPECT_TRUE(windows.contains("touchEffectUI"));
}

TEST_F(ShellTest, APressRestartsTheTouchEffectAtThePointerEvenWhilePlaying) {
    auto* animator = shell->touchEffectUI->touchEffect->GetComponent<engine::Animator>();
    ASSERT_NE(TouchEffectUI::Controller(), nullptr);
    auto* rect = shell->touchEffectUI->touchEffect->GetComponent<engine::ui::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10000) << "parked off screen until the first touch";

    input->FeedPointerDown({480, 270});
    Step();
    EXPECT_EQ(animator->currentStateName(), TouchEffectUI::PLAY_STATE);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 480);
    // The pointer's y counts down from the top and the widget's up from the bottom: 270 on a
    // 1080-high screen becomes 810.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 1080 - 270);
    input->FeedPointerUp({480, 270});
    // Lets the animation run on, so that a restart shows as a smaller state time than the one kept
    // here.
    Step(4);
    const float playedFor = animator->stateTime();
    ASSERT_GT(playedFor, 0);

    input->FeedPointerDown({100, 100});
    Step();
    EXPECT_LT(animator->stateTime(), playedFor);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100);
}

TEST_F(ShellTest, InvalidDurationsAreRefusedByWindowAndField) {
    CanvasManagerDef bad;
    bad.fade.titleShowTime = -1;
    // rfind with position 0 matches only at the start, so this asks whether the message begins
    // with the window and field.
    EXPECT_EQ(bad.Validate().rfind("fadeInFadeOutUI.titleShowTime: ", 0), 0u) << bad.Validate();
    // Back to valid defaults, or the negative time above would still be there to be reported.
    bad = {};
    // Every ordered comparison with NaN is false, so a plain test for a value below zero would let
    // it through.
    bad.toast.appearTime = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(bad.Validate().rfind("toastPopUpUI.appearTime: ", 0), 0u) << bad.Validate();
    EXPECT_EQ(CanvasManagerDef{}.Validate(), "");
}

TEST_F(ShellTest, ShippedArtLoadsAndAMissingFolderIsNamed) {
    CanvasManagerDef shipped;
    EXPECT_EQ(CanvasManagerDef::LoadArt(ALLEYPAW_DATA_DIR, shipped), "");
    EXPECT_NE(shipped.art.closeIcon, nullptr);
    EXPECT_NE(shipped.art.touchRing, nullptr);
    CanvasManagerDef missing;
    // The error has to name the folder, so that a wrong path can be told from a damaged picture.
    std::string error = CanvasManagerDef::LoadArt("/no/such/folder", missing);
    EXPECT_NE(error.find("/no/such/folder/art/ui/"), std::string::npos) << error;
}

TEST_F(ShellTest, InitChildClonesATemplateHiddenUnderTheShell) {
    engine::ui::Theme theme = engine::ui::Theme::Plain();
    // Holds theme by reference, so theme must outlive every use of the template.
    engine::Prefab windowTemplate = [&](engine::GameObject* parent) {
        return PopUpUI::Build(engine::ui::UiBuilder(parent, theme), ShellArt{});
    };
    PopUpUI* clone = nullptr;
    shell->InitChild(windowTemplate, clone);
    ASSERT_NE(clone, nullptr);
    // A new window, not the one the shell already has: cloning leaves the shell's own popUpUI in
    // place.
    EXPECT_NE(clone, shell->popUpUI);
    EXPECT_EQ(clone->gameObject()->parent(), shell->gameObject());
    EXPECT_FALSE(clone->IsShown());

    engine::ui::RectTransform* bar = nullptr;
    shell->SetMarginRect(
        [&](engine::GameObject* parent) { return engine::ui::Build(parent, theme).Image("bar").object(); },
        bar, shell->gameObject());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject()->parent(), shell->gameObject());
}

TEST_F(ShellTest, FontFilteringIsMarkedOnTheFirstFrame) {
    auto* filter = rt->CreateObject("fonts")->AddComponent<FontFilterModePoint>();
    EXPECT_FALSE(filter->applied());
    // Adding the component changes nothing yet; the filtering is applied when a frame runs.
    Step();
    EXPECT_TRUE(filter->applied());
}

TEST_F(ShellTest, OnAPortraitScreenWindowsGrowAndReturnToTheirSizeInLandscape) {
    PopUpUI* popUp = shell->popUpUI;
    popUp->Show();
    auto* panel = popUp->gameObject()->Find("panel")->GetComponent<engine::ui::RectTransform>();
    // The landscape figures, kept to check both the growth and the way back.
    const float width = panel->sizeDelta().x, font = popUp->contentsText->fontSize;
    auto* fit = popUp->gameObject()->GetComponent<PortraitFit>();
    ASSERT_NE(fit, nullptr);

    shell->canvas()->SetScreenSize({1080, 2340});
    Step();
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, width * fit->portraitScale);
    EXPECT_FLOAT_EQ(popUp->contentsText->fontSize, font * fit->portraitScale);
    // The grown panel must still fit across the canvas, so a larger portraitScale can fail here.
    EXPECT_LE(panel->rect().w, shell->canvas()->canvasSize().x);

    shell->canvas()->SetScreenSize({1920, 1080});
    Step();
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, width);
    // Equal to the first figures, so repeated turns of the screen do not add up.
    EXPECT_FLOAT_EQ(popUp->contentsText->fontSize, font);
}

// On a portrait screen a widget with a portrait place takes that place first and is then
// multiplied by portraitScale; one without is only multiplied where it stands. Leaving portrait
// undoes both.
TEST_F(ShellTest, AWidgetWithAPortraitPlaceMovesThereGrownAndRowsMadeLaterGrowWithTheWindow) {
    namespace anchor = engine::ui::anchor;
    const engine::ui::Theme theme = engine::ui::Theme::Plain();
    engine::ui::UiBuilder container(shell->Container(ShellLayer::Messages)->gameObject(), theme);
    engine::ui::UiBuilder root = container.Empty("fixtureWindow");
    root.Stretch();
    engine::ui::UiBuilder column = root.Empty("column");
    column.Anchor(anchor::Center).Size(1600, 400).Pos(0, 100);
    // The figures are given before scaling: with a scale of 2, 800 × 1200 at -40 ends up as 1600 ×
    // 2400 at -80.
    PortraitPlace::Set(column,
                       [](engine::ui::UiBuilder& p) { p.Anchor(anchor::Top).Size(800, 1200).Pos(0, -40); });
    engine::ui::UiBuilder still = root.Empty("still");
    still.Anchor(anchor::Bottom).Size(200, 100).Pos(0, 50);
    auto* fit = root.object()->AddComponent<PortraitFit>();
    fit->portraitScale = 2;
    auto* rect = column.rect();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 1600) << "built in its landscape place";

    shell->canvas()->SetScreenSize({1080, 2340});
    Step();
    EXPECT_TRUE(fit->portrait());
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 1600);
    // The width is 1600 in both places, since 800 × 2 equals the landscape width, so it is the
    // height that proves the move.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 2400);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -80);
    // Anchors are fractions of the parent and are not scaled; 1 is the top edge.
    EXPECT_EQ(rect->anchorMin.y, 1.0f);
    EXPECT_FLOAT_EQ(still.rect()->sizeDelta().x, 400) << "no portrait place: grown where it was";

    // A row made while upright takes the window's shape at once, and returns with it.
    engine::ui::UiBuilder row = column.Label("row", "Row", engine::ui::TextStyle::Body);
    row.Size(300, 60);
    row.Get<engine::ui::Text>()->fontSize = 30;
    // Comes after the size and font are set, because it scales what the row has at that moment:
    // 300 to 600 and 30 to 60.
    PortraitFit::Adopt(row.object());
    EXPECT_FLOAT_EQ(row.rect()->sizeDelta().x, 600);
    EXPECT_FLOAT_EQ(row.Get<engine::ui::Text>()->fontSize, 60);

    shell->canvas()->SetScreenSize({1920, 1080});
    Step();
    EXPECT_FALSE(fit->portrait());
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 400);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100);
    EXPECT_EQ(rect->anchorMin.y, 0.5f);
    // The row was never laid out in landscape, so it returns to the figures it had before Adopt.
    EXPECT_FLOAT_EQ(row.rect()->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(row.Get<engine::ui::Text>()->fontSize, 30);
}

}  // namespace shelltest
