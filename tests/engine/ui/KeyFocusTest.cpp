/*
 * Runs whole frames with fed keys, taps and stick pushes to check which widget has the key focus
 * and what the keys do to it. A window that can be pressed owns the focus, the arrows move it
 * inside that window, and Enter or Space acts on the focused widget. The ring that shows the focus
 * is a separate state: the first key only brings it up, so many tests spend one key on that before
 * they move. Input is fed first and takes effect in the frames that follow.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Slider.h"

namespace uitest {

// A canvas with real input: keys and taps are fed and whole frames run, as in the game.
class KeyFocusTest : public UiFixture {
  protected:
    // Replaces the fixture's SetUp without calling it, because this canvas needs an Input system
    // in its runtime.
    void SetUp() override {
        rt = std::make_unique<Runtime>();
        input = &rt->AddSystem<Input>();
        canvas = CreateCanvas(*rt);
        canvas->SetScreenSize({1920, 1080});
        theme = Theme::Plain();
        // menuUI: two buttons in a row, a slider and a dropdown below them.
        menu = root().Panel("menuUI").Anchor(anchor::Center).Size(1200, 800);
        left = menu.Button("leftButton", "L")
                   .Anchor(anchor::Center)
                   .Pos(-250, 250)
                   .Size(400, 100)
                   .OnClick([this] { ++leftClicks; });
        right = menu.Button("rightButton", "R")
                    .Anchor(anchor::Center)
                    .Pos(250, 250)
                    .Size(400, 100)
                    .OnClick([this] { ++rightClicks; });
        // Pos counts y upwards, so 250, 80 and -100 stack the buttons, the slider and the dropdown
        // from top to bottom. Down from the left button therefore reaches the slider and then the
        // dropdown.
        slider = menu.Slider("volumeSlider", 0, 1, 0.5f).Anchor(anchor::Center).Pos(0, 80).Size(800, 60);
        dropdown = menu.Dropdown("languageDropdown", {"en", "ko", "ru"})
                       .Anchor(anchor::Center)
                       .Pos(0, -100)
                       .Size(500, 100);
        canvas->RegisterWindow("menuUI", menu.object());
        // One frame to lay the new window out and one to work from that layout, so each test
        // starts with the left button focused.
        Frames(2);
    }
    // The step is fixed at 1/60 second, so the tests can turn a delay in seconds into a number of
    // frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1.0 / 60, 1.0 / 60);
    }
    // Two frames let the effects of a stroke settle; closing the dropdown's list with Escape, for
    // one, is only checked after the second.
    void Key(engine::Key k) {
        input->FeedKeyStroke(k);
        Frames(2);
    }
    void TapAt(Vec2 p) {
        input->FeedTap(p);
        Frames(2);
    }
    // Null when no window owns the focus.
    Selectable* Focused() { return ui().focus().focused(); }
    static Selectable* Of(UiBuilder& b) { return b.Get<Selectable>(); }

    Input* input = nullptr;
    // Placeholders on a null object until SetUp assigns the real widgets.
    UiBuilder menu{nullptr, theme}, left{nullptr, theme}, right{nullptr, theme}, slider{nullptr, theme},
        dropdown{nullptr, theme};
    int leftClicks = 0, rightClicks = 0;
};

TEST_F(KeyFocusTest, ArrowsMoveTheFocusAndEnterPressesAsATapWould) {
    EXPECT_EQ(Focused(), Of(left)) << "the first widget in reading order";
    EXPECT_FALSE(ui().focus().ringShown()) << "hidden until a key is used";
    EXPECT_EQ(ui().focus().Path(), "menuUI/leftButton");

    Key(engine::Key::Right);  // the first key shows the focus and does not move it
    EXPECT_TRUE(ui().focus().ringShown());
    EXPECT_EQ(Focused(), Of(left));
    EXPECT_EQ(Of(left)->state(), SelectionState::Highlighted);
    Key(engine::Key::Right);
    EXPECT_EQ(Focused(), Of(right));
    Key(engine::Key::Enter);
    EXPECT_EQ(rightClicks, 1);
    Key(engine::Key::Space);
    EXPECT_EQ(rightClicks, 2);
    input->FeedInteractButton();  // the controller's A
    Frames(1);
    EXPECT_EQ(rightClicks, 3);
    TapAt(right.rect()->screenRect().center());
    EXPECT_EQ(rightClicks, 4) << "a tap and a key press do the same";
    EXPECT_EQ(leftClicks, 0);

    // A button that cannot be pressed is passed over.
    right.Get<Button>()->interactable = false;
    // No key is fed here: the frame itself finds that the focused button can no longer be pressed
    // and chooses again.
    Frames(1);
    EXPECT_EQ(Focused(), Of(left)) << "the focus left the disabled button for the first one";
}

TEST_F(KeyFocusTest, TheKeysAreClaimedFromPlayOnlyWhileAWindowOwnsTheFocus) {
    // The key stays held to the end of the test, so the axes change from 0 to 1 further down only
    // because the window went away.
    input->FeedKey(engine::Key::Right, true);
    Frames(1);
    EXPECT_TRUE(input->claimedByInterface());
    EXPECT_EQ(input->axes(), (Vec2{0, 0}));
    // The claim blanks the axes that steer play, not the raw key state.
    EXPECT_TRUE(input->keyHeld(engine::Key::Right));

    menu.object()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_EQ(ui().focus().Path(), "");
    EXPECT_FALSE(input->claimedByInterface());
    EXPECT_EQ(input->axes(), (Vec2{1, 0})) << "no window: the keys steer play";
}

TEST_F(KeyFocusTest, HeldArrowsAndTheStickRepeatPastTheirDelay) {
    // A column of five buttons in a window of its own over the menu.
    UiBuilder list = root().Panel("listUI").Anchor(anchor::Center).Size(600, 1000);
    // Tops are 150 apart and rows are 100 high, so the last one ends at 60 + 600 + 100 = 760,
    // inside the 1000 of the window.
    for (int i = 0; i < 5; ++i)
        list.Button("row" + std::to_string(i), "")
            .Anchor(anchor::Top)
            .Pos(0, -60 - 150.0f * float(i))
            .Size(400, 100);
    canvas->RegisterWindow("listUI", list.object());
    Frames(2);
    Key(engine::Key::Down);  // shows the ring
    ASSERT_EQ(ui().focus().Path(), "listUI/row0");

    input->FeedKey(engine::Key::Down, true);
    Frames(1);
    EXPECT_EQ(ui().focus().Path(), "listUI/row1") << "a press moves at once";
    // Counting the frame already run, this stops about two frames short of the delay. A delay of
    // 0.5 seconds, for example, would give 30 - 3 = 27 frames here and 28 in all.
    Frames(int(KeyFocus::kRepeatDelay * 60) - 3);
    EXPECT_EQ(ui().focus().Path(), "listUI/row1") << "no repeat before the delay";
    // Passes the delay by about two frames, which is enough for the first repeat but not for a
    // second.
    Frames(4);
    EXPECT_EQ(ui().focus().Path(), "listUI/row2");
    Frames(int(KeyFocus::kRepeatInterval * 60) + 1);
    EXPECT_EQ(ui().focus().Path(), "listUI/row3");
    input->FeedKey(engine::Key::Down, false);
    // Half a second with the key up: a release must end the repeating.
    Frames(30);
    EXPECT_EQ(ui().focus().Path(), "listUI/row3");

    input->FeedStick({0.1f, KeyFocus::kStickDeadZone - 0.05f});  // inside the dead zone
    Frames(2);
    EXPECT_EQ(ui().focus().Path(), "listUI/row3");
    input->FeedStick({0.1f, 0.9f});
    Frames(1);
    EXPECT_EQ(ui().focus().Path(), "listUI/row2") << "the stick pushes up";
    input->FeedStick({});
    Frames(1);
}

TEST_F(KeyFocusTest, ASliderTakesStepsAndTheDropdownChoosesByKeys) {
    // The first Down shows the ring and the second moves from the left button to the slider.
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    ASSERT_EQ(Focused(), Of(slider));
    auto* s = slider.Get<Slider>();
    std::vector<float> changes;
    s->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // A step is a tenth of the range: 0.5 goes to 0.6, then two steps left give 0.5 and 0.4. Each
    // of the three fires one event.
    Key(engine::Key::Right);
    EXPECT_NEAR(s->value(), 0.6f, 1e-5);
    Key(engine::Key::Left);
    Key(engine::Key::Left);
    EXPECT_NEAR(s->value(), 0.4f, 1e-5);
    EXPECT_EQ(changes.size(), 3u);
    Key(engine::Key::Enter);
    EXPECT_NEAR(s->value(), 0.4f, 1e-5) << "Enter does not jump the handle to the middle";
    s->wholeNumbers = true;
    s->maxValue = 10;
    // The range is now 0 to 10, so the first Right reaches 10 and the second has nowhere to go.
    s->SetValue(9);
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    EXPECT_EQ(s->value(), 10) << "whole numbers step by one and stop at the end";

    Key(engine::Key::Down);
    auto* d = dropdown.Get<Dropdown>();
    ASSERT_EQ(Focused(), d);
    Key(engine::Key::Enter);
    ASSERT_TRUE(d->isExpanded());
    // While the list is open it owns the focus in place of menuUI, so the arrows walk the options
    // and not the menu.
    EXPECT_EQ(ui().focus().owner(), d->list());
    EXPECT_EQ(Focused()->gameObject()->GetComponent<Button>(), d->list()->GetChild(0)->GetComponent<Button>())
        << "the list opens on the chosen option";
    // The ring is already showing, so both keys move: option 0 to 1 to 2.
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    Key(engine::Key::Enter);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(Focused(), d) << "back on the dropdown once the list closes";

    Key(engine::Key::Enter);
    ASSERT_TRUE(d->isExpanded());
    // Feeds both the Escape key and the back action. After one frame the back action must be used
    // up, so the game does not also react to it; the list is checked as closed a frame later.
    input->FeedKeyStroke(engine::Key::Escape);
    input->FeedBack();
    Frames(1);
    EXPECT_FALSE(input->backReleased()) << "the open list takes the back key";
    Frames(1);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
}

TEST_F(KeyFocusTest, TheTopWindowWithSomethingToPressOwnsTheFocus) {
    // Moves off the left button on purpose. A fresh choice would land on the left one, so finding
    // the right one later proves that the focus was remembered.
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    ASSERT_EQ(Focused(), Of(right));

    // A notice with nothing to press leaves the focus where it is.
    UiBuilder notice = root().Panel("toastUI").Anchor(anchor::Top).Size(600, 100);
    canvas->RegisterWindow("toastUI", notice.object());
    // A display played through passes it by.
    UiBuilder hud = root().Panel("gameUI").Anchor(anchor::TopLeft).Pos(100, -100).Size(150, 150);
    // This button could be pressed and its window is registered last, so PassesBy alone keeps the
    // focus in the menu.
    hud.Button("pauseButton", "").Size(120, 120);
    canvas->RegisterWindow("gameUI", hud.object(), WindowFocus::PassesBy);
    Frames(2);
    EXPECT_EQ(Focused(), Of(right));

    // A prompt over the menu takes it, and gives it back to the same widget when it closes.
    int yes = 0;
    UiBuilder prompt = root().Panel("confirmPopUpUI").Anchor(anchor::Center).Size(800, 400);
    prompt.Button("okButton", "OK").Anchor(anchor::Bottom).Pos(0, 80).Size(300, 100).OnClick([&] { ++yes; });
    canvas->RegisterWindow("confirmPopUpUI", prompt.object());
    Frames(2);  // a window shown this frame is laid out before the next
    EXPECT_EQ(ui().focus().Path(), "confirmPopUpUI/okButton");
    Key(engine::Key::Left);
    EXPECT_EQ(ui().focus().Path(), "confirmPopUpUI/okButton") << "nothing of the menu below is reached";
    Key(engine::Key::Enter);
    EXPECT_EQ(yes, 1);
    prompt.object()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), Of(right));

    // Whatever covers a window from a tap covers it from the keys (a fade over everything).
    UiBuilder fade = root().Image("fade").Stretch();
    // The image is not registered as a window; covering the menu is enough to take the focus away.
    Frames(2);
    EXPECT_EQ(Focused(), nullptr);
    Key(engine::Key::Enter);
    // Still 0, as the earlier Enter went to the prompt and this one finds no focused widget.
    EXPECT_EQ(rightClicks, 0);
    fade.object()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), Of(right));
}

TEST_F(KeyFocusTest, ThePointerHidesTheRingAndTheNextKeyOnlyShowsItAgain) {
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    ASSERT_TRUE(ui().focus().ringShown());
    // The menu panel covers x 360 to 1560 and y 140 to 940, so this point misses it.
    TapAt({10, 10});  // outside every widget
    EXPECT_FALSE(ui().focus().ringShown());
    // The button loses its highlight but stays the focused widget, which is why the next key
    // brings the ring back on it.
    EXPECT_EQ(Of(right)->state(), SelectionState::Normal);
    Key(engine::Key::Enter);
    EXPECT_EQ(rightClicks, 0) << "the key shows where the focus is before it acts";
    EXPECT_TRUE(ui().focus().ringShown());
    EXPECT_EQ(Focused(), Of(right));
    Key(engine::Key::Enter);
    EXPECT_EQ(rightClicks, 1);
}

}  // namespace uitest
