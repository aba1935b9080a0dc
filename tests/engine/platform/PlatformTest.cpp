/*
 * Checks how platform events become engine input, pause and quit state, and how links, vibration
 * and paths behave. Most pump tests push hand-built SDL events straight into EventPump::Handle,
 * then call BeginFrame so that Input shows what arrived since the frame before. NullPlatform
 * stands behind them and records what would have reached the system. The last test swaps it for
 * SdlPlatform and a virtual controller, so the events come out of SDL itself and Runtime::Frame
 * drives the pump. That test needs InitServices before anything else and QuitServices after its
 * objects are gone.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/SdlPlatform.h"

using namespace engine;

TEST(SystemLanguage, FirstLocaleAsLowerCaseCode) {
    struct Case {
        std::vector<SDL_Locale> locales;
        std::string expected;
    };
    // An entry with a null language ends each list, as in the array SDL_GetPreferredLocales
    // returns, so a list holding just that entry means no language. The code stops at either
    // separator: "pt_BR" gives "pt" and "zh-Hans" gives "zh".
    const std::vector<Case> cases = {
        {{{"ko", "KR"}, {"en", nullptr}, {nullptr, nullptr}}, "ko"},
        {{{"en", nullptr}, {nullptr, nullptr}}, "en"},
        {{{"EN", "US"}, {nullptr, nullptr}}, "en"},
        {{{"pt_BR", nullptr}, {nullptr, nullptr}}, "pt"},
        {{{"zh-Hans", nullptr}, {nullptr, nullptr}}, "zh"},
        {{{nullptr, nullptr}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstLocaleLanguage(c.locales.data()), c.expected);
    // SDL returns a null list when it can't tell the locales, so null has to read as an empty
    // code.
    EXPECT_EQ(FirstLocaleLanguage(nullptr), "");
}

TEST(NullPlatform, RecordsLinksVibrationsAndQuit) {
    Runtime rt;
    // Registered under the base type, so the lookup by Platform has to find this very object,
    // while p keeps the concrete type for its recording methods.
    auto& p = rt.AddSystemAs<Platform>(std::make_unique<NullPlatform>());
    ASSERT_EQ(rt.GetSystem<Platform>(), &p);
    EXPECT_EQ(p.SystemLanguage(), "");
    p.SetSystemLanguage("ja");
    EXPECT_EQ(rt.GetSystem<Platform>()->SystemLanguage(), "ja");

    EXPECT_TRUE(p.OpenLink("https://example.org/a"));
    p.Vibrate(40);
    p.Vibrate(250);
    EXPECT_EQ(p.linksOpened(), std::vector<std::string>{"https://example.org/a"});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(p.vibrations(), (std::vector<int>{40, 250}));

    EXPECT_FALSE(p.quitRequested());
    p.Quit();
    EXPECT_TRUE(p.quitRequested());

    // A missing trailing slash is added, but an empty path stays empty: turning it into "/" would
    // point at the root of the file system.
    p.SetPaths("/data", "");
    EXPECT_EQ(p.dataPath(), "/data/");
    EXPECT_EQ(p.preferencePath(), "");
    // Zero is no usable rate, so 60 is expected back.
    p.SetTargetFrameRate(0);
    EXPECT_EQ(p.targetFrameRate(), 60);
}

TEST(Links, OnlyWebAddressesReachTheSystem) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/cat?x=1#y", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"", false},
        {"example.org", false},  // no scheme
        {"https:", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"someapp://run/1", false},          // another program's scheme
        {"-h", false},                       // would read as an option to the handler
        {"https://example.org/a b", false},  // spaces and control characters
        {"https://example.org/\n", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::IsWebLink(c.url), c.opens) << c.url;

    NullPlatform p;
    EXPECT_FALSE(p.OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(p.OpenLink("https://example.org"));
    // A refused link leaves no record; otherwise the list would hold two entries.
    EXPECT_EQ(p.linksOpened(), std::vector<std::string>{"https://example.org"});
    SdlPlatform sdl;
    EXPECT_FALSE(sdl.OpenLink("file:///etc/passwd"));  // refused before SDL would start a handler
}

// The zone is judged on a small diagonal push, (0.1, -0.1), about 0.14 long. The expected 0.5 for
// a push of 0.6 fits a zone of 0.2 with the rest stretched to the full range: (0.6 - 0.2) / 0.8 =
// 0.5. Without the stretch the stick would jump from 0 to 0.2 at the edge.
TEST(StickDeadZone, RestsAtZeroAndKeepsFullDeflection) {
    EXPECT_EQ(ApplyStickDeadZone({0.1f, -0.1f}), Vec2(0, 0));
    EXPECT_NEAR(ApplyStickDeadZone({1, 0}).x, 1.0f, 1e-6f);
    Vec2 half = ApplyStickDeadZone({0, 0.6f});
    EXPECT_NEAR(half.y, 0.5f, 1e-6f);
    EXPECT_EQ(half.x, 0.0f);
}

namespace {

// Keeps each callback in order, so a repeated pause shows up as an extra entry, not just as the
// same final state.
struct PauseProbe : Behaviour {
    std::vector<bool> calls;
    void OnApplicationPause(bool p) override { calls.push_back(p); }
};

// The pump takes the runtime, input and platform declared above it, so it must stay last: members
// are built in order and destroyed in reverse. It is a plain member, not a system of the runtime,
// so rt.Frame does not run it and tests call it directly. The null argument is where the SDL test
// passes its SdlPlatform.
struct PumpFixture : ::testing::Test {
    Runtime rt;
    Input& input = rt.AddSystem<Input>();
    NullPlatform& platform = rt.AddSystemAs<Platform>(std::make_unique<NullPlatform>());
    EventPump pump{rt, input, platform, nullptr};

    void Push(SDL_Event e) { pump.Handle(e); }
    // The which value tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events
    // it makes out of touches. Positions are in window coordinates.
    static SDL_Event Mouse(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions run from 0 to 1 across the window, unlike those of the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Just the scancode is filled in, so the pump has to go by the physical key and not by the key
    // symbol.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return e;
    }
};

}  // namespace

// Finger 7 owns the pointer from its press to its own release. The mouse twin and finger 8 both go
// up first, and the pointer must still be held; only the last push may release it.
TEST_F(PumpFixture, TouchAndItsMouseTwinCountOnce) {
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 640, 360));
    Push(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger does not steal the pointer
    input.BeginFrame();
    EXPECT_TRUE(input.pointerPressed());
    Push(Mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 640, 360));
    Push(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    input.BeginFrame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerReleased());
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    input.BeginFrame();
    EXPECT_TRUE(input.pointerReleased());
}

TEST_F(PumpFixture, MouseClickIsThePointerInOutputPixels) {
    // Set before the event is handled: the click at (100, 50) becomes (200, 100).
    pump.pointerScale = {2, 2};
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 100, 50));
    input.BeginFrame();
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerPosition(), Vec2(200, 100));
}

TEST_F(PumpFixture, EscapeAndPhoneBackReleaseTheBackKey) {
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    input.BeginFrame();
    EXPECT_FALSE(input.backReleased());  // acts on release, not on press
    Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    input.BeginFrame();
    EXPECT_TRUE(input.backReleased());
    // No key down comes before this one; the release alone has to count.
    Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    input.BeginFrame();
    EXPECT_TRUE(input.backReleased());
}

TEST_F(PumpFixture, KeysFeedAxesAndInteractButRepeatsDoNot) {
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    input.BeginFrame();
    EXPECT_TRUE(input.interactPressed());
    EXPECT_EQ(input.axes(), Vec2(-1, 0));
    // Return was never released, so this is the system's auto-repeat of a held key and must not
    // count as a new press.
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, true));
    input.BeginFrame();
    EXPECT_FALSE(input.interactPressed());
}

// SDL counts a stick pushed up as negative while the engine's y points up, so the sign flips. The
// range is lopsided too: -32768 / 32767 would give 1.00003, outside the tolerance, so full
// deflection has to end at 1.
TEST_F(PumpFixture, ControllerStickAndButtons) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32768;  // pushed fully up
    Push(e);
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Push(e);
    input.BeginFrame();
    EXPECT_NEAR(input.axes().y, 1.0f, 1e-5f);
    EXPECT_TRUE(input.interactPressed());
}

// Minimizing also takes the focus, so two events describe one pause, and two more describe one
// return. Eight reports would be wrong, as would a repeat: the list must alternate. It is checked
// without running a frame, so the pump has to notify components while handling the event.
TEST_F(PumpFixture, PauseIsReportedOncePerChangeAndQuitEndsTheLoop) {
    auto* probe = rt.CreateObject("probe")->AddComponent<PauseProbe>();
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(pump.paused());
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Push(bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Push(bg);
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));

    EXPECT_FALSE(platform.quitRequested());
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    EXPECT_TRUE(platform.quitRequested());
}

TEST_F(PumpFixture, AResizeThatTakesTheFocusDoesNotPauseButARealLossDoes) {
    auto* probe = rt.CreateObject("probe")->AddComponent<PauseProbe>();
    // Moves the engine's time on first and then lets the pump decide whether a pending focus loss
    // has lasted long enough to pause.
    auto settleAfter = [&](double seconds) {
        rt.Frame(seconds, seconds);
        pump.SettleFocus();
    };
    // A drag by the frame: the focus goes, the window is resized for longer than the grace, it comes back.
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The focus is away for 1.8 seconds in all, but no more than 0.3 passes between two events.
    // The step must stay below FOCUS_LOSS_GRACE, or the first wait would already pause.
    for (int i = 0; i < 5; ++i) {
        settleAfter(0.3);
        Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    }
    settleAfter(0.3);
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // A long wait after the focus is back shows that no late pause is still pending.
    settleAfter(1.0);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_FALSE(pump.paused());

    // Another window in front: the focus stays away past the grace.
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    settleAfter(0.2);
    EXPECT_FALSE(pump.paused());
    // With the 0.2 already waited this is past the grace whatever its value, as long as the grace
    // itself is longer than 0.2.
    settleAfter(FOCUS_LOSS_GRACE);
    EXPECT_TRUE(pump.paused());
    // Coming back needs no settling: the resume is reported as the event is handled.
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
}

namespace {

// A game controller made up inside SDL: its axes and buttons travel the real event path, and its
// rumble calls are recorded.
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    // The stronger of the two motor strengths, one entry per call from SDL.
    std::vector<Uint16> rumbles;
    // Stays -1 if attaching failed, which tells the destructor there is nothing to detach.
    int device = -1;

    // Attaches the device, then opens it; on failure joystick stays null, which the test checks.
    // The axis and button counts come from the controller enums, so those constants can serve as
    // indices in the setters.
    VirtualPad() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "test pad";
        // SDL hands this address back to the rumble callback, so the pad must not be copied or
        // moved while attached.
        d.userdata = this;
        d.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(self)->rumbles.push_back(std::max(low, high));
            return 0;
        };
        device = SDL_JoystickAttachVirtualEx(&d);
        if (device >= 0) joystick = SDL_JoystickOpen(device);
    }
    ~VirtualPad() {
        // The handle is closed before its device is taken away.
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }
};

}  // namespace

// Values set on the virtual pad reach Input only through a frame, so each change is followed by
// rt.Frame before the checks. The inner block destroys the pad and the runtime while SDL is still
// running, ahead of QuitServices.
TEST(SdlController, StickButtonsAndRumbleThroughSdl) {
    std::string error;
    ASSERT_TRUE(SdlPlatform::InitServices(&error)) << error;
    {
        Runtime rt;
        Input& input = rt.AddSystem<Input>();
        SdlPlatform& platform = rt.AddSystemAs<Platform>(std::make_unique<SdlPlatform>());
        // The platform goes in twice, as the general Platform and as the SdlPlatform. As a system,
        // the pump runs within rt.Frame.
        EventPump& pump = rt.AddSystem<EventPump>(rt, input, platform, &platform);
        platform.Vibrate(100);  // nothing to buzz yet: quietly nothing

        VirtualPad pad;
        ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
        rt.Frame(1.0 / 60);  // the pump sees the controller arrive and opens it
        ASSERT_EQ(platform.controllerCount(), 1u);

        // About 0.09 and 0.06 of full range, 0.11 together, which has to vanish in the dead zone.
        SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // a worn stick at rest
        SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, 2000);
        rt.Frame(1.0 / 60);
        EXPECT_EQ(input.axes(), Vec2(0, 0));

        SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
        SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
        SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        rt.Frame(1.0 / 60);
        EXPECT_NEAR(input.axes().x, 1.0f, 1e-4f);
        EXPECT_EQ(input.axes().y, 0.0f);
        EXPECT_TRUE(input.interactPressed());
        rt.Frame(1.0 / 60);
        EXPECT_FALSE(input.interactPressed());     // a press, not a hold
        EXPECT_NEAR(input.axes().x, 1.0f, 1e-4f);  // the stick stays where it is held

        SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
        SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        rt.Frame(1.0 / 60);
        EXPECT_FALSE(input.backReleased());
        SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
        rt.Frame(1.0 / 60);
        EXPECT_TRUE(input.backReleased());  // B is the back key, on release

        platform.Vibrate(100);
        EXPECT_EQ(pad.rumbles.size(), 1u);
        platform.Vibrate(0);  // no buzz of no length
        EXPECT_EQ(pad.rumbles.size(), 1u);
        (void)pump;
    }
    SdlPlatform::QuitServices();
}
