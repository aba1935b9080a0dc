// The play camera: the night slide and its two callbacks, rain, the injury vignette.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/GameCamera.h"

namespace game {
namespace {

class GameCameraTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;
    GameCamera* camera = nullptr;
    // Starts as true so that the hidden check can pass only if SetUp really read the state.
    bool shownAtCreation = true;
    void SetUp() override {
        runtime.Instantiate(GameCamera::Template());
        camera = GameCamera::instance;
        ASSERT_NE(camera, nullptr);
        // Must be read before SetActive below, which would hide how the template starts out.
        shownAtCreation = camera->gameObject()->activeSelf();
        camera->SetActive(true);
    }
};

TEST_F(GameCameraTest, HiddenUntilTheDayAndPlacedAtItsDepth) {
    EXPECT_FALSE(shownAtCreation);
    camera->InitPosition(3, 4);
    // InitPosition takes only x and y; the depth of -10 has to survive it.
    EXPECT_EQ(camera->gameObject()->position(), (engine::Vec3{3, 4, -10}));
}

TEST_F(GameCameraTest, BlindActionAtHalfTheMoveTimeNightActionWhenTheBlindArrives) {
    EXPECT_FLOAT_EQ(camera->nightMoveSpeed, 20);
    EXPECT_FLOAT_EQ(camera->blindMoveSpeed, 20);
    // -1 marks a callback that has not fired. The clock t moves on after each Frame, so a callback
    // records the time before the frame that fired it, up to one dt early; the tolerances allow
    // for that.
    double blindAt = -1, nightAt = -1, t = 0;
    const double dt = 1.0 / 60;
    // Halfway the town switches to night behind the blind: its opaque body must cover a 16:9 view.
    float bodyLeft = 0, bodyRight = 0;
    camera->ToNight(
        [&] {
            blindAt = t;
            // The bounds are read inside the callback because the blind keeps moving, and only its
            // place at the moment of the switch matters.
            const engine::Rect b = camera->blind->GetComponent<engine::SpriteRenderer>()->bounds();
            // The left edge strip is not part of the opaque body, so it is left out of the covered
            // span.
            bodyLeft = b.x + GameCamera::BLIND_EDGE;
            bodyRight = b.xMax();
        },
        [&] { nightAt = t; });
    EXPECT_TRUE(camera->IsNight());
    EXPECT_TRUE(camera->blind->activeSelf());
    // Stops after 4 seconds of frames, so a night callback that never comes fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 240 && nightAt < 0; ++i) {
        runtime.Frame(dt);
        t += dt;
    }
    EXPECT_NEAR(blindAt, 0.75, dt + 1e-9);
    // A 16:9 view 10.8 units high is 19.2 wide, which reaches 9.6 to either side of the middle.
    EXPECT_LE(bodyLeft, -9.6f);
    EXPECT_GE(bodyRight, 9.6f);
    EXPECT_NEAR(nightAt, 1.6, 2 * dt);  // about 32 units at 20 per second
    EXPECT_FALSE(camera->blind->activeSelf());
    EXPECT_TRUE(camera->IsNight());  // the tint stays
    EXPECT_EQ(camera->night->localPosition(), camera->nightTargetPosition);
    camera->ToMorning();
    EXPECT_FALSE(camera->IsNight());
}

TEST_F(GameCameraTest, RainOnTwiceKeepsTheStreaksGoingAndOffHidesTheMaskEvenWithoutStreaks) {
    engine::ParticleEmitter* rain = camera->rainParticleSystems.at(0);
    rain->def.burst = 5;  // a restart would show as a second burst
    camera->SetActiveRain(true);
    EXPECT_TRUE(camera->rainMask->activeSelf());
    EXPECT_TRUE(rain->isEmitting());
    const int afterFirst = rain->particleCount();
    camera->SetActiveRain(true);
    // No frame runs between the two calls, so the count could change only if the second call
    // restarted the emitter.
    EXPECT_EQ(rain->particleCount(), afterFirst);
    camera->SetActiveRain(false);
    EXPECT_FALSE(rain->isEmitting());

    // With no emitters left, the mask has to be switched by the call itself and not as a side
    // effect of stopping streaks.
    camera->rainParticleSystems.clear();
    camera->SetActiveRain(true);
    camera->SetActiveRain(false);
    EXPECT_FALSE(camera->rainMask->activeSelf());
}

TEST_F(GameCameraTest, InjuryVignetteSwitches) {
    camera->SetActiveInjuryMask(true);
    EXPECT_TRUE(camera->injuryMask->activeSelf());
    camera->SetActiveInjuryMask(false);
    EXPECT_FALSE(camera->injuryMask->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The view at any aspect shows 10.8 units across its shorter side.
TEST_F(GameCameraTest, TheViewShowsTheSameAcrossItsShorterSideAtAnyAspect) {
    // The orthographic size is half the view's height. Landscape and square screens give 10.8 / 2
    // = 5.4; at 1080 x 2340 the width is the 10.8, so the height is 10.8 * 2340 / 1080 = 23.4 and
    // half of it 11.7. A screen of no size falls back to 5.4 rather than dividing by zero.
    const struct {
        engine::IntSize screen;
        float orthographicSize;
    } cases[] = {{{1920, 1080}, 5.4f},  {{1280, 720}, 5.4f},  {{2340, 1080}, 5.4f},
                 {{1080, 2340}, 11.7f}, {{1000, 1000}, 5.4f}, {{0, 0}, 5.4f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(camera->OrthographicSize(c.screen), c.orthographicSize)
            << c.screen.w << " x " << c.screen.h;
}

// Every frame the camera takes that view and grows its overlays to cover it.
TEST_F(GameCameraTest, ATallOutputGetsTheTallViewAndOverlaysThatCoverIt) {
    runtime.AddSystem<engine::RenderSystem>(engine::CreateHeadlessBackend({1080, 2340}));
    // The camera fits its view and overlays during a frame, so one has to run after the render
    // system is added.
    runtime.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(camera->gameObject()->GetComponent<engine::Camera>()->orthographicSize, 11.7f);
    for (engine::GameObject* overlay : {camera->night, camera->blind, camera->rainMask, camera->injuryMask}) {
        auto* sprite = overlay->GetComponent<engine::SpriteRenderer>();
        // The height on screen is the picture's own size times the scale over all parents, and
        // must reach the full 23.4 units, twice 11.7. No overlay is switched on here, so they have
        // to be sized before they are shown.
        EXPECT_GE(sprite->picture()->worldSize().y * overlay->lossyScale().y, 23.4f) << overlay->name();
    }
}

}  // namespace
}  // namespace game
