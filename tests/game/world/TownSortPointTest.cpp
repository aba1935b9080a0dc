// A town picture's sort point ("sortY"): read from the map's tileset, moved into the picture's pivot by
// the builder, without moving what is drawn or the see-through area.
#include <optional>

#include "WorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/GameCamera.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"

namespace game::testing {
namespace {

nlohmann::json Tile(int id, const char* image, int h, std::optional<float> sortY = std::nullopt) {
    nlohmann::json t = {{"id", id}, {"image", image}, {"imagewidth", 40}, {"imageheight", h}};
    if (sortY) t["properties"] = {{{"name", "sortY"}, {"type", "float"}, {"value", *sortY}}};
    return t;
}

// A 2 × 2 town: a building "roof" (160 px tall, sorting 40 px up) as a see-through piece with its lit
// windows, and a lamp without a sort point.
nlohmann::json Town(float roofSortY = 40) {
    auto piece = [](int id, uint32_t gid) {
        return nlohmann::json{{"id", id}, {"gid", gid}, {"x", 100}, {"y", 100}};
    };
    return {{"orientation", "isometric"},
            {"width", 2},
            {"height", 2},
            {"tilewidth", 200},
            {"tileheight", 100},
            {"tilesets",
             {{{"firstgid", 1},
               {"tiles",
                {Tile(0, "town/roof.svg", 160, roofSortY), Tile(1, "town/roof_lit.svg", 160),
                 Tile(2, "town/lamp.svg", 160)}}}}},
            {"layers",
             {{{"type", "objectgroup"}, {"name", "seeThrough"}, {"objects", {piece(1, 1)}}},
              {{"type", "objectgroup"}, {"name", "lights"}, {"objects", {piece(2, 2), piece(3, 3)}}}}}};
}

TEST_F(WorldTest, SortPointsAreReadFromTheTilesetAndLitWindowsSortJustInFrontOfTheirBuilding) {
    std::string error;
    auto map = TownMap::Parse(Town().dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->seeThrough.size(), 1u);
    EXPECT_FLOAT_EQ(map->seeThrough[0].sortY, 40);
    ASSERT_EQ(map->lights.size(), 2u);
    EXPECT_FLOAT_EQ(map->lights[0].sortY, 39);  // roof_lit: one px in front of the roof
    EXPECT_FLOAT_EQ(map->lights[1].sortY, 0);   // the lamp sorts by its foot

    for (float bad : {-1.0f, 161.0f}) {
        EXPECT_FALSE(TownMap::Parse(Town(bad).dump(), "town.tmj", error));
        EXPECT_EQ(
            error,
            "town.tmj: tileset 0: tile 0: property \"sortY\" must lie between 0 and the image height 160");
    }
}

TEST_F(WorldTest, ABuildingSortsByItsPointButIsDrawnAndSeenThroughWhereItStands) {
    std::string error;
    auto map = TownMap::Parse(Town().dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    const engine::Vec2 foot = map->seeThrough[0].position;
    auto town = TownBuilder::Build(*runtime, *map, error);
    ASSERT_TRUE(town) << error;

    engine::GameObject* roof = town->root->Find("seeThrough/see-through 0");
    ASSERT_NE(roof, nullptr);
    // The roof picture in the test data is 40 × 160 px: the pivot is a quarter up, the object 0.4 higher.
    EXPECT_NEAR(roof->position().y, foot.y + 0.4f, 1e-5);
    auto* sprite = roof->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(sprite->picture()->pivot.y, 0.25f);
    const engine::Rect drawn = sprite->bounds();
    EXPECT_NEAR(drawn.y, foot.y, 1e-5);
    EXPECT_NEAR(drawn.yMax(), foot.y + 1.6f, 1e-5);
    // The see-through area still covers the picture, from its foot up.
    auto* box = roof->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(roof->position().y + box->offset().y - box->size().y / 2, foot.y, 1e-5);
    EXPECT_NEAR(box->size().y, 1.6f, 1e-5);

    // The lit windows cover the building exactly and sort a pixel in front of it.
    ASSERT_EQ(town->lightObjects.size(), 2u);
    engine::GameObject* lit = town->lightObjects[0];
    EXPECT_NEAR(lit->position().y, roof->position().y - 0.01f, 1e-5);
    lit->SetActive(true);
    const engine::Rect litDrawn = lit->GetComponent<engine::SpriteRenderer>()->bounds();
    EXPECT_NEAR(litDrawn.y, drawn.y, 1e-5);
    EXPECT_NEAR(litDrawn.x, drawn.x, 1e-5);
    // Without a sort point nothing moves.
    EXPECT_NEAR(town->lightObjects[1]->position().y, foot.y, 1e-5);
}

// A lamp's glow is drawn above the night tint, or the tint dims it to nothing; lit windows stay with
// their building so that the cat walking in front of it is drawn over them.
TEST_F(WorldTest, GlowsDrawAboveTheNightTintAndLitWindowsWithTheirBuilding) {
    std::string error;
    auto map = TownMap::Parse(Town().dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    auto town = TownBuilder::Build(*runtime, *map, error);
    ASSERT_TRUE(town) << error;
    ASSERT_EQ(town->lightObjects.size(), 2u);
    auto* lit = town->lightObjects[0]->GetComponent<engine::SpriteRenderer>();
    auto* glow = town->lightObjects[1]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(lit->sortingLayer, 0);
    EXPECT_EQ(glow->sortingLayer, GameCamera::OVERLAY_LAYER);
    EXPECT_GT(glow->orderInLayer, GameCamera::ORDER_NIGHT);
    EXPECT_LT(glow->orderInLayer, GameCamera::ORDER_BLIND);
}

}  // namespace
}  // namespace game::testing
