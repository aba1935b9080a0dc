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
    const std::vector<Case> cases = {
        {{{"ko", "KR"}, {"en", nullptr}, {nullptr, nullptr}}, "ko"},
        {{{"en", nullptr}, {nullptr, nullptr}}, "en"},
        {{{"EN", "US"}, {nullptr, nullptr}}, "en"},
        {{{"pt_BR", nullptr}, {nullptr, nullptr}}, "pt"},
        {{{"zh-Hans", nullptr}, {nullptr, nullptr}}, "zh"},
        {{{nullptr, nullptr}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstLocaleLanguage(c.locales.data()), c.expected);
    EXPECT_EQ(FirstLocaleLanguage(nullptr), "");
}

TEST(NullPlatform, RecordsLinksVibrationsAndQuit) {
    Runtime rt;
    auto& p = rt.AddSystemAs<Platform>(std::make_unique<NullPlatform>());
    ASSERT_EQ(rt.GetSystem<Platform>(), &p);
    EXPECT_EQ(p.SystemLanguage(), "");
    p.SetSystemLanguage("ja");
    EXPECT_EQ(rt.GetSystem<Platform>()->SystemLanguage(), "ja");

    EXPECT_TRUE(p.OpenLink("https://example.org/a"));
    p.Vibrate(40);
    p.Vibrate(250);
    EXPECT_EQ(p.linksOpened(), std::vector<std::string>{"https://example.org/a"});
    EXPECT_EQ(p.vibrations(), (std::vector<int>{40, 250}));

    EXPECT_FALSE(p.quitRequested());
    p.Quit();
    EXPECT_TRUE(p.quitRequested());

    p.SetPaths("/data", "");
    EXPECT_EQ(p.dataPath(), "/data/");
    EXPECT_EQ(p.preferencePath(), "");
    p.SetTargetFrameRate(0);
    EXPECT_EQ(p.targetFrameRate(), 60);
}

TEST(StickDeadZone, RestsAtZeroAndKeepsFullDeflection) {
    EXPECT_EQ(ApplyStickDeadZone({0.1f, -0.1f}), Vec2(0, 0));
    EXPECT_NEAR(ApplyStickDeadZone({1, 0}).x, 1.0f, 1e-6f);
    Vec2 half = ApplyStickDeadZone({0, 0.6f});
    EXPECT_NEAR(half.y, 0.5f, 1e-6f);
    EXPECT_EQ(half.x, 0.0f);
}

namespace {

struct PauseProbe : Behaviour {
    std::vector<bool> calls;
    void OnApplicationPause(bool p) override { calls.push_back(p); }
};

struct PumpFixture : ::testing::Test {
    Runtime rt;
    Input& input = rt.AddSystem<Input>();
    NullPlatform& platform = rt.AddSystemAs<Platform>(std::make_unique<NullPlatform>());
    EventPump pump{rt, input, platform, nullptr};

    void Push(SDL_Event e) { pump.Handle(e); }
    static SDL_Event Mouse(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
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
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, true));
    input.BeginFrame();
    EXPECT_FALSE(input.interactPressed());
}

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
