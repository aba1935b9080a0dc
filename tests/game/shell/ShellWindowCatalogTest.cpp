// Windows and art registered from outside the shell's folder, as every subsystem does: a fixture
// window's place among the shipped windows and its driver path, the hide order it joins, keys taken
// twice, and art loaders feeding the looks the windows are built with.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/GameUI.h"
#include "game/hud/HudArt.h"
#include "game/hud/JoystickUI.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/ShellFixture.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/WindowLook.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

// Art type that only this test registers. On a def to which no loader added it, looks.Get hands
// back a default-built one, so "plain" means not loaded and "loaded" means a loader ran.
struct FixtureArt {
    std::string label = "plain";
};

// Smallest window that can show where it sits, whether its button works and when it is hidden. The
// builder in Fixture fills the pointers, while the tests read pressed and set onHidden.
class FixtureUI : public ShellWindow {
  public:
    FixtureUI() : ShellWindow(BackKeyRule::Leave) {}
    engine::ui::Text* labelText = nullptr;
    engine::ui::Button* okButton = nullptr;
    int pressed = 0;
    std::function<void()> onHidden;

  protected:
    void SetUp() override {
        Hook(okButton, [this] { ++pressed; });
    }
    void OnHidden() override {
        // Most tests leave onHidden unset, and calling an empty std::function throws, so it is
        // checked first.
        if (onHidden) onHidden();
    }
};

// A message window named `name` with one button, labelled from the fixture's looks.
ShellWindowBuild Fixture(std::string name) {
    // The name is captured by value because the registration keeps this builder and runs it later,
    // when Fixture's parameter is gone.
    return [name](const UiBuilder& container, const CanvasManagerDef& def) {
        UiBuilder root = WindowLook::ModalRoot(container, name);
        UiBuilder label = WindowLook::Message(root, "labelText", 0, 0);
        UiBuilder ok = WindowLook::RowButton(root, "okButton", engine::ui::ButtonStyle::Primary, 0);
        auto* ui = root.object()->AddComponent<FixtureUI>();
        ui->labelText = label.Get<engine::ui::Text>();
        // The label is copied from the looks once, while the window is built, so it shows what the
        // def held at that moment.
        ui->labelText->SetText(def.looks.Get<FixtureArt>().label);
        ui->okButton = ok.Get<engine::ui::Button>();
        return root.object();
    };
}

class ShellWindowCatalogTest : public shelltest::ShellFixture {
  protected:
    // Gives null both when no window has the name and when the window carries no FixtureUI, so the
    // tests assert the result before using it.
    FixtureUI* Window(const std::string& name) const {
        engine::GameObject* root = shell->canvas()->window(name);
        return root ? root->GetComponent<FixtureUI>() : nullptr;
    }

    // Registered before the fixture builds the shell: between the confirmation and the alert, hidden
    // first of all; and between the display and the joystick, hidden between the toast and the prompt.
    ShellWindowRegistration messages{ShellWindowPlace::In(ShellLayer::Messages, 250).HiddenAt(50),
                                     Fixture("messageFixtureUI")};
    // Unlike the message window, this one opts out of the portrait fit, so both outcomes can be
    // checked on one shell.
    ShellWindowRegistration play{
        ShellWindowPlace::In(ShellLayer::Play, 250).WithoutPortraitFit().HiddenAt(950),
        Fixture("playFixtureUI")};
};

TEST_F(ShellWindowCatalogTest, ARegisteredWindowTakesItsLayerAndOrderAndItsDriverPath) {
    FixtureUI* message = Window("messageFixtureUI");
    FixtureUI* playing = Window("playFixtureUI");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(playing, nullptr);
    EXPECT_FALSE(message->IsShown());

    engine::GameObject* m = message->gameObject();
    EXPECT_EQ(m->parent(), shell->Container(ShellLayer::Messages)->gameObject());
    // Being exactly one place after the confirmation and one before the alert proves the order
    // number sorted it, rather than it being appended at the end of the layer.
    EXPECT_EQ(m->siblingIndex(), shell->confirmPopUpUI->gameObject()->siblingIndex() + 1);
    EXPECT_EQ(shell->alertUI->gameObject()->siblingIndex(), m->siblingIndex() + 1);
    EXPECT_NE(m->GetComponent<PortraitFit>(), nullptr);

    engine::GameObject* p = playing->gameObject();
    EXPECT_EQ(p->parent(), shell->Container(ShellLayer::Play)->gameObject());
    EXPECT_EQ(p->siblingIndex(), shell->gameUI->gameObject()->siblingIndex() + 1);
    EXPECT_EQ(shell->joystickUI->gameObject()->siblingIndex(), p->siblingIndex() + 1);
    EXPECT_EQ(p->GetComponent<PortraitFit>(), nullptr);

    // Built with the plain looks: no loader added any FixtureArt.
    EXPECT_EQ(message->labelText->text(), "plain");

    engine::AutomationWidget hidden;
    // Passes if the button is not found at all as well as if it is found but not visible; either
    // will do for a window that has not been shown.
    EXPECT_FALSE(automation->findWidget("messageFixtureUI/okButton", hidden) && hidden.visible);
    message->Show();
    Step();
    Press("messageFixtureUI/okButton");
    EXPECT_EQ(message->pressed, 1);
}

TEST_F(ShellWindowCatalogTest, HidingTheInterfaceFollowsTheRegisteredOrder) {
    FixtureUI* message = Window("messageFixtureUI");
    FixtureUI* playing = Window("playFixtureUI");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(playing, nullptr);
    std::vector<std::string> seen;
    // The inner lambda takes who by value, because that parameter ends when record returns. The
    // list and the shell are read by reference when the window is hidden, so each entry tells
    // which windows were still up at that moment.
    auto record = [&](const char* who) {
        return [&, who] {
            seen.push_back(std::string(who) + (shell->toastPopUpUI->IsShown() ? " toast" : "") +
                           (shell->popUpUI->IsShown() ? " popUp" : ""));
        };
    };
    message->onHidden = record("message");
    playing->onHidden = record("play");
    message->Show();
    playing->Show();
    shell->toastPopUpUI->Show();
    shell->popUpUI->Show();
    shell->confirmPopUpUI->Show();  // registered with no hide position

    shell->HideInterfaceWindows();
    // Position 50 comes before the toast and the prompt, so both are noted as shown. Position 950
    // comes after the toast but before the prompt, so only the prompt is left in the second entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"message toast popUp", "play popUp"}));
    EXPECT_FALSE(shell->toastPopUpUI->IsShown());
    EXPECT_FALSE(shell->popUpUI->IsShown());
    EXPECT_TRUE(shell->confirmPopUpUI->IsShown());
}

TEST_F(ShellWindowCatalogTest, AKeyTakenTwiceStopsTheShell) {
    // The two fixture windows are already registered here, so this also shows that their own
    // positions clash with nothing.
    EXPECT_EQ(ShellWindowCatalog::Validate(), "");
    // Each case collides on exactly one key. The second, for instance, takes a free order in its
    // layer, so the error can only be about the hide position.
    struct Case {
        ShellWindowPlace place;
        std::string error;
    } cases[] = {
        {ShellWindowPlace::In(ShellLayer::Messages, 100),
         "shell windows: order 100 in the Messages layer is taken twice"},
        {ShellWindowPlace::In(ShellLayer::Toasts, 900).HiddenAt(1400),
         "shell windows: hide position 1400 is taken twice"},
        {ShellWindowPlace::OverTheBars(ShellWindowCatalog::LOADING_ORDER),
         "shell windows: order 200 over the margin bars is taken twice"},
    };
    // The clashing registration lives for one pass and is withdrawn at the closing brace, so the
    // cases cannot add up and each error belongs to its own place. The check after the loop
    // confirms that nothing stays behind.
    for (const Case& c : cases) {
        ShellWindowRegistration clash{c.place, Fixture("clashUI")};
        EXPECT_EQ(ShellWindowCatalog::Validate(), c.error);
    }
    EXPECT_EQ(ShellWindowCatalog::Validate(), "");

    // Both loaders return an empty string, which means success, so the error comes from the shared
    // order number and not from a failed load.
    ShellArtRegistration a{700, [](const std::string&, ShellLooks&) { return std::string(); }};
    ShellArtRegistration b{700, [](const std::string&, ShellLooks&) { return std::string(); }};
    EXPECT_EQ(ShellWindowCatalog::Validate(), "shell art: order 700 is taken twice");
}

TEST_F(ShellWindowCatalogTest, ACreateWithAClashBuildsNothing) {
    // The fixture has already built a shell, and the manager is a single instance. It has to be
    // gone, after a frame, before a second Create can be judged on the clash alone.
    rt->Destroy(shell->gameObject());
    Step();
    ASSERT_EQ(CanvasManager::instance, nullptr);
    // Takes the same layer and order as the fixture's own message window, which stays registered
    // although its shell was destroyed.
    ShellWindowRegistration clash{ShellWindowPlace::In(ShellLayer::Messages, 250), Fixture("clashUI")};
    std::string error;
    EXPECT_EQ(CanvasManager::Create(*rt, def, &error), nullptr);
    EXPECT_EQ(error, "shell windows: order 250 in the Messages layer is taken twice");
}

TEST_F(ShellWindowCatalogTest, RegisteredArtLoadsInOrderAndTheFirstErrorWins) {
    int runs = 0;
    // The loader counts into the test's local, which is declared before the registration and so
    // outlives it.
    ShellArtRegistration fixture{900, [&runs](const std::string&, ShellLooks& looks) {
                                     ++runs;
                                     looks.Add(FixtureArt{"loaded"});
                                     return std::string();
                                 }};
    CanvasManagerDef loaded;
    ASSERT_EQ(CanvasManagerDef::LoadArt(ALLEYPAW_DATA_DIR, loaded), "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(loaded.looks.Get<FixtureArt>().label, "loaded");
    // The shell's own art arrives in the same load, so a registered loader adds to the shipped
    // ones and does not replace them.
    EXPECT_NE(loaded.looks.Get<HudArt>().barFrame, nullptr);

    // Later loaders do not run once one fails, and the def keeps the art it had.
    ShellArtRegistration broken{
        800, [](const std::string&, ShellLooks&) { return std::string("fixture: broken"); }};
    // Order 800 runs before the fixture's 900, so the failure comes first and runs stays at 1. The
    // copy already holds "loaded", which shows that a failed load does not wipe the looks it was
    // given.
    CanvasManagerDef kept = loaded;
    EXPECT_EQ(CanvasManagerDef::LoadArt(ALLEYPAW_DATA_DIR, kept), "fixture: broken");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(kept.looks.Get<FixtureArt>().label, "loaded");
    // A fresh def is still empty after the loads above: art belongs to the def it was loaded into
    // and is not shared between defs.
    EXPECT_EQ(CanvasManagerDef{}.looks.Get<FixtureArt>().label, "plain");
    EXPECT_FALSE(CanvasManagerDef{}.looks.Has<HudArt>());
}

}  // namespace
}  // namespace game
