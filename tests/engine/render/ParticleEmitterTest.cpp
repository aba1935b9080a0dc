/*
 * Runs particle emitters through whole frames of a headless scene, then judges them by their
 * particle count and by the rectangles the backend recorded. Each test fills a ParticleEmitterDef,
 * hands it to an emitter on its own object and steps time in 60ths of a second. Equal minimum and
 * maximum values take chance out where exact numbers are expected. Positions are read in screen
 * pixels at 100 to the unit, with the world origin at (960, 540).
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "engine/render/ParticleEmitter.h"

using namespace engine;

namespace {

struct Fx : rtest::Scene {
    ParticleEmitter* Emitter(const ParticleEmitterDef& def, Vec2 at = {0, 0}) {
        GameObject* go = rt.CreateObject("fx");
        go->SetPosition({at.x, at.y, 0});
        return go->AddComponent<ParticleEmitter>(def);
    }
    // Rounds to whole frames, so 0.25 s is 15 frames and 0.3 s is 18; truncating could lose a
    // frame when the product lands just under a whole number.
    void Seconds(double s) {
        for (int i = 0, n = int(std::lround(s * 60)); i < n; ++i) Frame();
    }
};

TEST(ParticleEmitter, RateBurstAndTheCap) {
    struct Case {
        const char* what;
        float rate;
        int burst, max;
        float life;
        int after1s;
    } cases[] = {
        {"rate 10 at 60 fps", 10, 0, 200, 5, 10},
        {"burst then rate", 30, 5, 200, 5, 35},
        {"capped", 100, 0, 40, 5, 40},
        {"short lives: only the last half second is alive", 20, 0, 200, 0.5f, 10},
    };
    // A 5 s life outlasts the run, so the first three counts are burst + rate × 1 s, up to the
    // cap: 5 + 30 = 35, and 100 held at 40. In the last case particles die as fast as they come:
    // 20 a second × 0.5 s leaves 10.
    for (auto& c : cases) {
        Fx fx;
        ParticleEmitterDef d;
        d.rate = c.rate;
        d.burst = c.burst;
        d.maxParticles = c.max;
        d.lifetimeMin = d.lifetimeMax = c.life;
        auto* e = fx.Emitter(d);
        fx.Seconds(1.0);
        EXPECT_EQ(e->particleCount(), c.after1s) << c.what;
        EXPECT_TRUE(e->isPlaying()) << c.what;
    }
}

TEST(ParticleEmitter, StopKeepsLiveParticlesUntilTheyDieUnlessCleared) {
    Fx fx;
    ParticleEmitterDef d;
    d.rate = 20;
    d.lifetimeMin = d.lifetimeMax = 0.5f;
    auto* e = fx.Emitter(d);
    fx.Seconds(1.0);
    ASSERT_GT(e->particleCount(), 0);

    e->Stop();
    EXPECT_FALSE(e->isEmitting());
    EXPECT_TRUE(e->isPlaying());  // what is already in the air finishes
    int before = e->particleCount();
    // About ten particles were alive at the stop (20 a second × 0.5 s). Half a lifetime later the
    // older ones are gone and, with nothing new emitted, the count has to drop.
    fx.Seconds(0.25);
    EXPECT_LT(e->particleCount(), before);
    EXPECT_TRUE(e->isPlaying());
    // 0.55 s after the stop even the youngest particle is past its 0.5 s life, which is what ends
    // isPlaying().
    fx.Seconds(0.3);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isPlaying());

    e->Play();
    fx.Seconds(0.5);
    ASSERT_GT(e->particleCount(), 0);
    // Clearing drops the live particles at once, with no frame in between; the frame after it
    // confirms that nothing is still drawn.
    e->Stop(true);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isPlaying());
    fx.Frame();
    EXPECT_TRUE(fx.Drawn().empty());
}

TEST(ParticleEmitter, MotionSpaceAndLook) {
    Fx fx;
    ParticleEmitterDef d;
    d.rate = 0;
    d.burst = 1;
    d.lifetimeMin = d.lifetimeMax = 10;
    d.velocityMin = d.velocityMax = {1, 0};
    d.acceleration = {0, -2};
    d.startSize = 0.2f;
    d.endSize = 0.1f;
    d.aspect = 0.5f;
    d.startColor = Color::FromHex("#4a5a78ff");
    d.endColor = Color::FromHex("#4a5a7800");
    auto* worldFx = fx.Emitter(d, {1, 1});
    // Both emitters share one def and start at the same spot, so this flag is their only
    // difference. The first one relies on world space being the default.
    d.worldSpace = false;
    auto* localFx = fx.Emitter(d, {1, 1});
    fx.Seconds(1.0);
    // Both objects move away; only the local particle follows.
    worldFx->gameObject()->SetPosition({-5, 1, 0});
    localFx->gameObject()->SetPosition({-5, 1, 0});
    fx.rt.Frame(0);  // draws without stepping
    auto& frame = fx.headless().lastFrame();
    ASSERT_EQ(frame.size(), 2u);
    // After 1 s (60 steps): x moved about 1, y fell about 1 (a = -2: v·t + ½·a·t²).
    for (const DrawRecord& r : frame) {
        EXPECT_EQ(r.kind, DrawRecord::Kind::Fill);
        // One second of a ten second life: the size is 0.2 - 0.01 = 0.19 units, or 19 px high and
        // 9.5 px wide at aspect 0.5, and alpha has gone from 1 to 0.9.
        EXPECT_NEAR(r.dst.h, 100 * (0.2f - 0.1f * 0.1f), 0.5);  // a tenth of the way to the end size
        EXPECT_NEAR(r.dst.w, r.dst.h * 0.5f, 1e-3);
        EXPECT_NEAR(r.color.a, 0.9f, 0.01);
    }
    Vec2 world = frame[0].dst.center(), local = frame[1].dst.center();
    // The world particle was born at (1, 1) and drifted to about (2, 0), wherever its object is
    // now. The local one keeps its offset of 1 from the moved object: -5 + 1 = -4 units, 400 px
    // left of centre.
    EXPECT_NEAR(world.x, 960 + 200, 3);
    EXPECT_NEAR(world.y, 540 - 0, 3);
    EXPECT_NEAR(local.x, 960 - 400, 3);
}

TEST(ParticleEmitter, SortsWithSpritesAndRespectsTheArea) {
    Fx fx;
    fx.Sprite("behind", {0, 1});
    fx.Sprite("inFront", {0, -1});
    ParticleEmitterDef d;
    d.rate = 0;
    d.burst = 50;
    d.lifetimeMin = d.lifetimeMax = 5;
    // The area is a full width and height centred on the emitter, so 2 × 1 units allows 100 px to
    // either side and 50 px up or down.
    d.area = {2, 1};
    d.picture = rtest::Solid("drop", 10, 40);
    auto* e = fx.Emitter(d);
    fx.Frame();
    auto names = fx.Drawn();
    // Two sprites and the burst of 50, which is out in the very first frame. The emitter at y 0
    // sorts between the sprites at y 1 and y -1, the lower one being drawn last.
    ASSERT_EQ(names.size(), 52u);
    EXPECT_EQ(names.front(), "behind");
    EXPECT_EQ(names[1], "drop");
    EXPECT_EQ(names.back(), "inFront");
    // Skips the first and last records, which are the two sprites.
    for (size_t i = 1; i + 1 < names.size(); ++i) {
        const DrawRecord& r = fx.headless().lastFrame()[i];
        Vec2 c = r.dst.center();
        EXPECT_LE(std::fabs(c.x - 960), 100.01f);
        EXPECT_LE(std::fabs(c.y - 540), 50.01f);
        EXPECT_NEAR(r.dst.w * 4, r.dst.h, 1e-3);  // the picture's shape
    }
    e->gameObject()->SetActive(false);
    fx.Frame();
    EXPECT_EQ(fx.Drawn().size(), 2u);
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    // Builds a fresh runtime for each call, so the seed is the only thing that can differ between
    // two runs.
    auto run = [](uint64_t seed) {
        Runtime rt(RuntimeDef{seed});
        auto& rs = rt.AddSystem<RenderSystem>(CreateHeadlessBackend());
        rt.CreateObject("camera")->AddComponent<Camera>();
        ParticleEmitterDef d;
        d.burst = 5;
        // The spread in velocity and area is what makes the seed visible: with fixed values, two
        // seeds could give the same rectangles.
        d.velocityMin = {-1, -1};
        d.velocityMax = {1, 1};
        d.area = {3, 3};
        rt.CreateObject("fx")->AddComponent<ParticleEmitter>(d);
        rt.Frame(0.1);
        std::vector<Rect> out;
        for (auto& r : static_cast<HeadlessBackend&>(rs.backend()).lastFrame()) out.push_back(r.dst);
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
