/*
 * Steers the demo cat with the driver's JSON commands and reads its position back from the "state"
 * answer, which covers the route from input through the scene to published state in one go. The
 * fixture sets up the engine on the real data folder and builds the scene before a test body runs.
 * The last test skips the fixture because it needs a data folder that does not exist.
 */
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "app/EngineSetup.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "game/demo/DemoCat.h"
#include "game/demo/DemoScene.h"

using nlohmann::json;

namespace {

struct DemoFixture : ::testing::Test {
    engine::Runtime rt;
    app::EngineParts parts;
    app::Driver driver{rt};
    void SetUp() override {
        app::EngineSetupDef def;
        def.dataPath = ALLEYPAW_DATA_DIR;
        parts = app::SetUpEngine(rt, std::move(def));
        std::string error;
        ASSERT_TRUE(game::BuildDemoScene(rt, &error)) << error;
    }
    // Asks the driver afresh on each call, so a json kept in a local goes stale as soon as more
    // frames run.
    json Cat() { return driver.Execute(R"({"cmd":"state"})")["demo"]["cat"]; }
};

}  // namespace

TEST_F(DemoFixture, CatWalksToATappedPointAndFacesItsWay) {
    driver.Execute(R"({"cmd":"tap","world":[2,1]})");
    driver.Execute(R"({"cmd":"wait","seconds":2})");
    json cat = Cat();
    EXPECT_NEAR(cat["x"].get<double>(), 2, 1e-4);
    EXPECT_NEAR(cat["y"].get<double>(), 1, 1e-4);
    EXPECT_TRUE(cat["facingRight"]);
    EXPECT_FALSE(cat["walking"]);

    driver.Execute(R"({"cmd":"joystick","x":-1,"y":0})");
    driver.Execute(R"({"cmd":"frames","n":10})");
    EXPECT_LT(Cat()["x"].get<double>(), 2);
    EXPECT_FALSE(Cat()["facingRight"]);
}

TEST_F(DemoFixture, CatStaysOnTheGround) {
    driver.Execute(R"({"cmd":"joystick","x":1,"y":1})");
    // The stick is set once and holds its value, so the cat keeps pushing up and right for the
    // whole wait.
    driver.Execute(R"({"cmd":"wait","seconds":20})");
    json cat = Cat();
    engine::Vec2 p{cat["x"].get<float>(), cat["y"].get<float>()};
    // Clamping a point that is already on the ground returns it unchanged, so equality proves the
    // cat is inside.
    EXPECT_EQ(game::DemoCat::ClampToGround(p, game::DEMO_GROUND_RADIUS), p);
    EXPECT_NEAR(p.y, game::DEMO_GROUND_RADIUS, 1e-3);  // walked into the far corner and stopped there
}

TEST(DemoScene, MissingArtIsReportedByPath) {
    engine::Runtime rt;
    app::EngineSetupDef def;
    def.dataPath = "/nonexistent-data";
    app::SetUpEngine(rt, std::move(def));
    std::string error;
    EXPECT_FALSE(game::BuildDemoScene(rt, &error));
    EXPECT_NE(error.find("/nonexistent-data/art/town/demo_ground_tile.svg"), std::string::npos) << error;
}
