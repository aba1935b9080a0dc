#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnPointerDownAndUp.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace uitest {

class PointerTest : public UiFixture {};

// Two overlapping windows: a back panel with a button, and a front panel covering its right half.
TEST_F(PointerTest, TopMostActiveTargetWinsAndHiddenOnesNever) {
    auto back = root().Panel("back").Anchor(anchor::Center).Size(800, 400);
    auto backButton = back.Button("backButton", "Back").Size(400, 100);
    auto front = root().Panel("front").Anchor(anchor::Center).Size(400, 400).Pos(200, 0);
    front.Label("label", "over everything").Stretch();  // text lets the pointer through
    Layout();

    Vec2 overlap{1000, 540};  // inside the button and the front panel
    Vec2 leftPart{800, 540};  // the button only
    EXPECT_EQ(ui().HitTest(overlap), front.object());
    EXPECT_EQ(ui().HitTest(leftPart), backButton.object());
    EXPECT_EQ(ui().HitTest({100, 100}), nullptr);  // the canvas itself is not a widget
    EXPECT_TRUE(ui().IsPointerOverWidget(overlap));
    EXPECT_FALSE(ui().IsPointerOverWidget({100, 100}));

    front.object()->SetActive(false);
    EXPECT_EQ(ui().HitTest(overlap), backButton.object());
    back.object()->SetActive(false);
    EXPECT_EQ(ui().HitTest(overlap), nullptr);

    back.object()->SetActive(true);
    backButton.Get<ui::Image>()->SetEnabled(false);  // a disabled image takes nothing
    EXPECT_EQ(ui().HitTest(leftPart), back.object());
}

// A resting pointer goes by the layout the last frame was drawn with; a press lays out first, so a
// button moved since is pressed where it is now.
TEST_F(PointerTest, RestingPointerUsesTheDrawnLayoutAndAPressTheCurrentOne) {
    int clicks = 0;
    auto button =
        root().Button("okButton", "OK").Anchor(anchor::Center).Size(300, 100).OnClick([&] { ++clicks; });
    Step();
    const Vec2 was = Centre(button), now = was + Vec2{0, 400};
    auto rest = [&](Vec2 p) { ui().HandlePointer({false, false, false, p, 0}); };
    rest(was);
    EXPECT_EQ(ui().hovered(), button.Get<Button>());

    button.rect()->SetAnchoredPosition({0, -400});  // 400 pixels lower on the screen, not drawn yet
    rest(now);
    EXPECT_EQ(ui().hovered(), nullptr);
    Tap(now);
    EXPECT_EQ(clicks, 1);
    rest(was);
    EXPECT_EQ(ui().hovered(), nullptr);

    button.rect()->SetAnchoredPosition({0, 0});
    Step();  // drawn back in its old place
    rest(was);
    EXPECT_EQ(ui().hovered(), button.Get<Button>());
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int clicks = 0, otherClicks = 0;
    auto button =
        root().Button("okButton", "OK").Anchor(anchor::Center).Size(300, 100).OnClick([&] { ++clicks; });
    auto other =
        root().Button("otherButton", "Other").Anchor(anchor::Center).Pos(0, -300).Size(300, 100).OnClick([&] {
            ++otherClicks;
        });
    Layout();
    Vec2 c = Centre(button);

    Tap(c);
    EXPECT_EQ(clicks, 1);

    // Pressed here, released outside: nothing, not even for the button it ends on.
    Down(c);
    Move({100, 100});
    Up(Centre(other));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    // Leaving and coming back before the release still counts.
    Down(c);
    Move({100, 100});
    Move(c + Vec2{5, 0});
    Up(c + Vec2{5, 0});
    EXPECT_EQ(clicks, 2);

    button.Interactable(false);
    Tap(c);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ui().HitTest(c), button.object());  // still blocks what is behind it
}

TEST_F(PointerTest, ButtonLookFollowsThePress) {
    auto button = root().Button("b", "B").Anchor(anchor::Center).Size(300, 100);
    auto* b = button.Get<Button>();
    Layout();
    Vec2 c = Centre(button);
    Step();
    EXPECT_EQ(b->state(), SelectionState::Normal);
    Down(c);
    EXPECT_EQ(b->state(), SelectionState::Pressed);
    Step();
    EXPECT_EQ(button.Get<ui::Image>()->color, b->colors.pressed);
    Move({50, 50});  // dragged off: shown normal until it comes back
    EXPECT_EQ(b->state(), SelectionState::Normal);
    Up({50, 50});
    b->interactable = false;
    Step();
    EXPECT_EQ(b->state(), SelectionState::Disabled);
    EXPECT_EQ(button.Get<ui::Image>()->color, b->colors.disabled);
}

TEST_F(PointerTest, PointerDownAndUpReportBothEdges) {
    std::vector<std::string> log;
    auto hold = root().Image("holdButton").Anchor(anchor::Center).Size(200, 200);
    hold.object()->AddComponent<OnPointerDownAndUp>()->Init([&] { log.push_back("down"); },
                                                            [&] { log.push_back("up"); });
    Layout();
    Down(Centre(hold));
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    Move({10, 10});
    Up({10, 10});  // released elsewhere: the press still ends
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerTest, SliderFollowsDragsAndGaugesIgnoreThem) {
    std::vector<float> seen;
    auto s = root().Slider("volumeSlider", 0, 10, 0).Anchor(anchor::Center).Size(1000, 50);
    auto* slider = s.Get<Slider>();
    slider->wholeNumbers = true;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Layout();
    Rect r = s.rect()->screenRect();
    float y = r.center().y;
    // The handle's centre runs from half a handle in from each end.
    float x0 = r.x + 25, span = r.w - 50;
    Down({x0 + span * 0.3f, y});
    Move({x0 + span * 0.72f, y});
    Move({r.xMax() + 500, y});  // beyond the end: clamped
    Up({r.xMax() + 500, y});
    EXPECT_EQ(seen, (std::vector<float>{3, 7, 10}));

    slider->draggable = false;
    Tap({x0, y});
    EXPECT_EQ(slider->value(), 10);
    slider->SetValue(-5);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(PointerTest, JoystickAxesFromDragSnapAndReset) {
    auto j = root().Joystick("joystick").Anchor(anchor::BottomLeft).Pos(100, 100).Size(320, 320);
    auto* js = j.Get<Joystick>();
    js->radius = 100;
    Layout();
    Vec2 c = Centre(j);
    Down(c);
    Move(c + Vec2{50, 0});
    EXPECT_NEAR(js->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(js->Vertical(), 0, 1e-4f);
    Move(c + Vec2{0, -300});  // far up (screen y down): clamped to the rim
    EXPECT_NEAR(js->Vertical(), 1, 1e-4f);
    EXPECT_NEAR(js->Horizontal(), 0, 1e-4f);
    js->snapToEightDirections = true;
    Move(c + Vec2{90, -20});  // about 13° above the right: snaps to straight right
    EXPECT_NEAR(js->Horizontal(), 0.922f, 0.01f);
    EXPECT_EQ(js->Vertical(), 0);
    Move(c + Vec2{60, -50});  // about 40°: the diagonal
    EXPECT_NEAR(js->Horizontal(), js->Vertical(), 1e-5f);
    Up(c + Vec2{60, -50});
    EXPECT_EQ(js->axes(), (Vec2{0, 0}));
    EXPECT_FALSE(js->isDragged());

    js->SetAxes({3, 4});  // outside the circle: scaled onto it
    EXPECT_NEAR(js->axes().Length(), 1, 1e-4f);
    js->Reset();
    EXPECT_EQ(js->axes(), (Vec2{0, 0}));
}

TEST_F(PointerTest, HidingAPressedWidgetEndsThePressWithoutAClick) {
    int clicks = 0;
    auto button = root().Button("b", "B").Anchor(anchor::Center).Size(300, 100).OnClick([&] { ++clicks; });
    Layout();
    Vec2 c = Centre(button);
    Down(c);
    button.object()->SetActive(false);
    EXPECT_EQ(ui().pressed(), nullptr);
    button.object()->SetActive(true);
    Up(c);
    EXPECT_EQ(clicks, 0);
}

}  // namespace uitest

namespace uitest {

// The frame as the game runs it: Input gathers what was fed, the interface routes it, and Input's
// "over a widget" question is answered by the interface.
class PointerThroughInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input = &rt.AddSystem<Input>();  // before the canvas, as the engine set-up does
        canvas = CreateCanvas(rt);
    }
    UiBuilder root() { return Build(canvas->gameObject(), theme); }
    void Frame() { rt.Frame(1.0 / 60); }

    Runtime rt;
    Input* input = nullptr;
    Canvas* canvas = nullptr;
    Theme theme = Theme::Plain();
};

TEST_F(PointerThroughInputTest, TapsReachButtonsAndInputKnowsWhatIsUnderThePointer) {
    int clicks = 0;
    auto ok =
        root().Button("okButton", "OK").Anchor(anchor::Center).Size(300, 100).OnClick([&] { ++clicks; });
    Frame();
    Vec2 c = ok.rect()->screenRect().center();
    input->FeedPointerMove(c);
    Frame();
    EXPECT_TRUE(input->IsPointerOverWidget());
    input->FeedTap(c);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
    input->FeedPointerMove({20, 20});
    Frame();
    EXPECT_FALSE(input->IsPointerOverWidget());
    ok.object()->SetActive(false);
    input->FeedPointerMove(c);
    Frame();
    EXPECT_FALSE(input->IsPointerOverWidget());  // a hidden window is not "over a widget"
}

TEST_F(PointerThroughInputTest, KeyboardAndControllerDriveTheJoystickUntilAFingerTakesIt) {
    auto j = root().Joystick("joystick").Anchor(anchor::BottomLeft).Pos(200, 200).Size(320, 320);
    auto* js = j.Get<Joystick>();
    js->radius = 100;
    Frame();
    input->FeedKey(Key::Right, true);
    Frame();
    EXPECT_NEAR(js->Horizontal(), 1, 1e-4f);
    input->FeedKey(Key::Right, false);
    input->FeedStick({0, -0.5f});
    Frame();
    EXPECT_NEAR(js->Vertical(), -0.5f, 1e-4f);
    // A finger overrides the stick while it holds the knob.
    Vec2 c = j.rect()->screenRect().center();
    input->FeedPointerDown(c + Vec2{-50, 0});
    Frame();
    EXPECT_TRUE(js->isDragged());
    EXPECT_NEAR(js->Horizontal(), -0.5f, 1e-4f);
    EXPECT_NEAR(js->Vertical(), 0, 1e-4f);
    input->FeedStick({});
    input->FeedPointerUp(c + Vec2{-50, 0});
    Frame();
    Frame();
    EXPECT_EQ(js->axes(), (Vec2{0, 0}));
}

}  // namespace uitest
