// What the shipped town draws in front of the cat: a building covers the cat only while the cat stands
// behind the building's footprint centre, not while it walks along the shop front; the lit windows stay
// on their building.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"
#include "game/world/WorldPictures.h"

namespace game {
namespace {

class TownDrawOrderTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Runtime> runtime;
    engine::RenderSystem* render = nullptr;
    std::optional<TownMapData> map;
    std::optional<TownObjects> town;
    engine::GameObject* cat = nullptr;

    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
        render = &runtime->AddSystem<engine::RenderSystem>(engine::CreateHeadlessBackend({1920, 1080}));
        GameDataDef def;
        def.dataFolder = ALLEYPAW_DATA_DIR;
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        for (int i = 0; i < 600 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        std::string error;
        map = TownMap::Load(std::string(ALLEYPAW_DATA_DIR) + "/maps/town.tmj", error);
        ASSERT_TRUE(map) << error;
        town = TownBuilder::Build(*runtime, *map, error);
        ASSERT_TRUE(town) << error;
        // The cat sorts with the town, by its feet, as the game's cat does.
        cat = runtime->CreateObject("cat");
        auto* sprite = cat->AddComponent<engine::SpriteRenderer>(
            engine::Picture::FromImage("probe_cat", {20, 20, std::vector<uint8_t>(20 * 20 * 4, 255)}));
        sprite->sortingLayer = 0;
    }

    void TearDown() override {
        runtime.reset();
        SecureStore::Reset();
    }

    const TownPiece& Piece(const std::vector<TownPiece>& list, const std::string& picture) {
        for (const TownPiece& p : list)
            if (p.picture == picture) return p;
        ADD_FAILURE() << picture << " is not in the town";
        return list.front();
    }

    // Draw positions of the pictures named, in one frame with the view on `at`.
    std::vector<int> DrawOrder(engine::Vec2 at, const std::vector<std::string>& pictures) {
        cat->SetPosition({at.x, at.y, 0});
        town->backgroundCamera->SetPosition({at.x, at.y, -10});
        runtime->Frame(1.0 / 60);
        const auto& frame = static_cast<engine::HeadlessBackend&>(render->backend()).lastFrame();
        std::vector<int> order;
        for (const std::string& picture : pictures) {
            int index = -1;
            for (size_t i = 0; i < frame.size(); ++i)
                if (frame[i].picture == picture) index = int(i);
            order.push_back(index);
        }
        return order;
    }
};

TEST_F(TownDrawOrderTest, TheFishShopCoversTheCatOnlyFromBehind) {
    const TownPiece& shop = Piece(map->seeThrough, "shop_fish");
    ASSERT_GT(shop.sortY, 0) << "the fish shop has no sort point";
    const engine::Vec2 front = shop.position;                        // its front corner
    const engine::Vec2 centre{front.x, front.y + shop.sortY / 100};  // its footprint's centre
    struct Case {
        const char* where;
        engine::Vec2 at;
        bool catInFront;
    };
    const Case cases[] = {
        // Along the front-left face, behind the front corner's line but in front of the centre.
        {"along the shop front", {front.x - 0.9f, front.y + 0.3f}, true},
        {"before the front corner", {front.x, front.y - 0.2f}, true},
        // Along the back-left face, behind the centre: hidden (and the shop fades).
        {"behind the shop", {centre.x - 0.9f, centre.y + 0.7f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::vector<int> order = DrawOrder(c.at, {"shop_fish", "probe_cat"});
        ASSERT_GE(order[0], 0);
        ASSERT_GE(order[1], 0);
        EXPECT_EQ(order[1] > order[0], c.catInFront);
    }
}

TEST_F(TownDrawOrderTest, LitWindowsStayOnTheirBuildingAndBehindACatInFrontOfIt) {
    for (engine::GameObject* light : town->lightObjects) light->SetActive(true);
    const TownPiece& shop = Piece(map->seeThrough, "shop_bakery");
    const std::vector<int> order = DrawOrder({shop.position.x - 0.9f, shop.position.y + 0.3f},
                                             {"shop_bakery", "shop_bakery_lit", "probe_cat"});
    ASSERT_GE(order[0], 0);
    ASSERT_GE(order[1], 0);
    EXPECT_GT(order[1], order[0]) << "the lit windows are drawn under their building";
    EXPECT_GT(order[2], order[1]) << "the lit windows are drawn over the cat in front of the building";
}

// A post drawn in front of a sign (a street lamp, a traffic light) stands clear of its board, the upper
// half of the picture above its legs, or it hides the sign's last letter.
TEST_F(TownDrawOrderTest, NoPostInFrontOfASignCoversItsBoard) {
    auto drawn = [](const TownPiece& p) {
        const engine::PicturePtr picture = WorldPictures::Find(p.picture);
        EXPECT_NE(picture, nullptr) << p.picture;
        const engine::Vec2 size = picture ? picture->worldSize() : engine::Vec2{};
        return engine::Rect{p.position.x - size.x / 2, p.position.y, size.x, size.y};
    };
    for (const TownPiece& sign : map->signs) {
        const engine::Rect whole = drawn(sign);
        const engine::Rect board{whole.x, whole.y + whole.h * 0.45f, whole.w, whole.h * 0.55f};
        for (const std::vector<TownPiece>* posts : {&map->scenery, &map->trafficLights})
            for (const TownPiece& post : *posts) {
                if (post.position.y >= sign.position.y) continue;  // drawn before the sign
                const engine::Rect r = drawn(post);
                const bool overlaps = std::min(board.xMax(), r.xMax()) > std::max(board.x, r.x) &&
                                      std::min(board.yMax(), r.yMax()) > std::max(board.y, r.y);
                EXPECT_FALSE(overlaps) << post.picture << " at " << post.position.x << ", " << post.position.y
                                       << " covers the board of " << sign.picture;
            }
    }
}

}  // namespace
}  // namespace game
