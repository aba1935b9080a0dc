// The shipped town map, the cat's animations and every shipped animation controller, read from the
// built data folder the way the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"
#include "game/world/WorldPictures.h"

namespace game {
namespace {

class ShippedArtTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Runtime> runtime;

    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
        GameDataDef def;
        def.dataFolder = ALLEYPAW_DATA_DIR;
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        for (int i = 0; i < 600 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
    }

    void TearDown() override {
        runtime.reset();
        SecureStore::Reset();
    }

    // The cat as far as its animations go: a sprite and an animator on the shipped "player" controller.
    engine::Animator* Cat() {
        const AnimatorControllerPtr* controller =
            GameData::instance->RuntimeAnimatorControllerDic().Find("player");
        if (!controller) return nullptr;
        engine::GameObject* cat = runtime->CreateObject("Player");
        cat->AddComponent<engine::SpriteRenderer>();
        auto* animator = cat->AddComponent<engine::Animator>(*controller);
        animator->SetPictureResolver(WorldPictures::Resolver());
        return animator;
    }

    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) runtime->Frame(1.0 / 60);
    }
};

// Food sources need a stocked and an empty state, quest objects an enabled one (their names say which).
TEST_F(ShippedArtTest, EveryControllerShowsOnlyShippedPicturesAndHasTheStatesItsKindNeeds) {
    const std::filesystem::path anim = std::filesystem::path(ALLEYPAW_DATA_DIR) / "anim";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(anim)) {
        if (entry.path().extension() != ".json") continue;
        auto loaded = engine::AnimatorController::LoadFile(entry.path().string(), WorldPictures::Resolver());
        ASSERT_TRUE(loaded) << loaded.error;
        const std::string name = entry.path().stem().string();
        const std::vector<const char*> states =
            name.rfind("supplier_", 0) == 0  ? std::vector<const char*>{"enable", "disable"}
            : name.rfind("special_", 0) == 0 ? std::vector<const char*>{"enable"}
                                             : std::vector<const char*>{};
        for (const char* state : states)
            EXPECT_GE(loaded.controller->StateIndex(state), 0) << name << ": " << state;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedArtTest, TheCatWalksIntoTheQuadrantItsParametersName) {
    engine::Animator* cat = Cat();
    ASSERT_NE(cat, nullptr);
    Step(0.1f);
    EXPECT_EQ(cat->currentStateName(), "player_left_bottom_idle");
    struct Case {
        bool isTop, isWalk;
        const char* state;
    };
    // Every change of either parameter, from walking and from standing, in both directions.
    for (Case c :
         {Case{true, true, "player_left_top_walk"}, Case{false, true, "player_left_bottom_walk"},
          Case{false, false, "player_left_bottom_idle"}, Case{true, false, "player_left_top_idle"},
          Case{false, true, "player_left_bottom_walk"}, Case{true, true, "player_left_top_walk"},
          Case{true, false, "player_left_top_idle"}, Case{false, false, "player_left_bottom_idle"}}) {
        cat->SetBool("isTop", c.isTop);
        cat->SetBool("isWalk", c.isWalk);
        Step(0.05f);
        EXPECT_EQ(cat->currentStateName(), c.state) << "isTop " << c.isTop << " isWalk " << c.isWalk;
    }
    // A walk shows more than one picture.
    cat->SetBool("isWalk", true);
    Step(0.05f);
    auto* sprite = cat->gameObject()->GetComponent<engine::SpriteRenderer>();
    const engine::Picture* first = sprite->picture().get();
    ASSERT_NE(first, nullptr);
    Step(0.2f);
    EXPECT_NE(sprite->picture().get(), first);
}

TEST_F(ShippedArtTest, WakingEndsOnceWithItsEventAndSleepIgnoresTheWalkParameters) {
    engine::Animator* cat = Cat();
    ASSERT_NE(cat, nullptr);
    int ends = 0;
    cat->RegisterEvent("StopAwakeAni", [&](const engine::AnimationEvent&) { ++ends; });

    ASSERT_TRUE(cat->Play("player_sleep"));
    cat->SetBool("isWalk", true);
    Step(3.0f);
    EXPECT_EQ(cat->currentStateName(), "player_sleep");
    cat->SetBool("isWalk", false);

    ASSERT_TRUE(cat->Play("player_awake"));
    Step(1.0f);
    EXPECT_EQ(cat->currentStateName(), "player_awake");
    EXPECT_EQ(ends, 0);
    Step(2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cat->currentStateName(), "player_left_bottom_idle");

    // Picking something up plays through, then the cat stands again.
    ASSERT_TRUE(cat->Play("player_get_item"));
    Step(0.3f);
    EXPECT_EQ(cat->currentStateName(), "player_get_item");
    Step(0.6f);
    EXPECT_EQ(cat->currentStateName(), "player_left_bottom_idle");
}

TEST_F(ShippedArtTest, TheTownMapIsReadAndBuiltWithShippedPictures) {
    std::string error;
    auto map = TownMap::Load(std::string(ALLEYPAW_DATA_DIR) + "/maps/town.tmj", error);
    ASSERT_TRUE(map) << error;
    auto town = TownBuilder::Build(*runtime, *map, error);
    ASSERT_TRUE(town) << error;

    // Both sign sets stand in the same places, so switching languages never leaves a gap.
    ASSERT_FALSE(town->localizedKrObjects.empty());
    EXPECT_EQ(town->localizedKrObjects.size(), town->localizedjpObjects.size());
    for (size_t i = 0; i < map->signs.size(); i += 2) {
        ASSERT_LT(i + 1, map->signs.size());
        EXPECT_NE(map->signs[i].lang, map->signs[i + 1].lang);
        EXPECT_NEAR(map->signs[i].position.x, map->signs[i + 1].position.x, 1e-4);
        EXPECT_NEAR(map->signs[i].position.y, map->signs[i + 1].position.y, 1e-4);
    }
    EXPECT_EQ(town->trafficLights.size(), 4u);
    EXPECT_FALSE(town->lightObjects.empty());
    EXPECT_GE(town->cars.size(), 4u);
    ASSERT_TRUE(town->savePoint);

    // Everything stands inside the map's diamond (world x 0 .. 2 × width, y 0 .. -height).
    const float w = float(map->width), h = float(map->height);
    auto inside = [&](engine::Vec2 p) {
        const float tx = (p.x - h) * 0.5f - p.y, ty = -p.y - (p.x - h) * 0.5f;  // back to map tiles
        return tx >= -0.01f && ty >= -0.01f && tx <= w + 0.01f && ty <= h + 0.01f;
    };
    for (const auto* list : {&map->scenery, &map->seeThrough, &map->lights, &map->signs, &map->trafficLights})
        for (const TownPiece& p : *list) EXPECT_TRUE(inside(p.position)) << p.picture;
    EXPECT_TRUE(inside(*map->savePoint));
}

// The spots the tables are pointed to (suppliers, characters, quest objects, the save point) are open
// ground, and the world position written beside each is the one the game computes.
TEST_F(ShippedArtTest, TheTownsSpotsLieOffEveryWall) {
    const std::string path = std::string(ALLEYPAW_DATA_DIR) + "/maps/town.tmj";
    std::string error;
    auto map = TownMap::Load(path, error);
    ASSERT_TRUE(map) << error;
    std::ifstream in(path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    auto inWall = [&](engine::Vec2 p) {
        for (const TownWall& w : map->walls) {
            bool inside = false;
            for (size_t i = 0, j = w.corners.size() - 1; i < w.corners.size(); j = i++) {
                const engine::Vec2 a = w.corners[i], b = w.corners[j];
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside) return true;
        }
        return false;
    };
    int spots = 0;
    for (const auto& layer : doc["layers"]) {
        if (layer["name"] != "spots") continue;
        for (const auto& o : layer["objects"]) {
            const engine::Vec2 p = TownMap::IsoToWorld({o["x"].get<float>(), o["y"].get<float>()},
                                                       map->tileWidth, map->tileHeight, map->height);
            float wx = 0, wy = 0;
            for (const auto& prop : o["properties"]) {
                if (prop["name"] == "worldX") wx = prop["value"].get<float>();
                if (prop["name"] == "worldY") wy = prop["value"].get<float>();
            }
            const std::string name = o["name"].get<std::string>();
            EXPECT_NEAR(p.x, wx, 0.01) << name;
            EXPECT_NEAR(p.y, wy, 0.01) << name;
            EXPECT_FALSE(inWall(p)) << name << " at " << p.x << ", " << p.y;
            ++spots;
        }
    }
    EXPECT_GE(spots, 12 + 8);  // a dozen suppliers and eight characters at least
}

// nanosvg (the game's SVG reader) skips what it does not know quietly, so a picture written with an
// unsupported element would load and then draw nothing: every shipped picture must draw something.
TEST_F(ShippedArtTest, EveryShippedPictureDrawsSomething) {
    int checked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(ALLEYPAW_DATA_DIR) / "art")) {
        if (entry.path().extension() != ".svg") continue;
        std::string error;
        engine::PicturePtr picture = engine::Picture::Load(entry.path().string(), &error);
        ASSERT_TRUE(picture) << error;
        const engine::Image* image = picture->Pixels(0.25f);
        ASSERT_NE(image, nullptr) << picture->lastDecodeError();
        bool drawn = false;
        for (size_t i = 3; i < image->rgba.size() && !drawn; i += 4) drawn = image->rgba[i] > 0;
        EXPECT_TRUE(drawn) << entry.path().string() << " draws nothing";
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace game
