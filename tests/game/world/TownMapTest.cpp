// The town map: reading the editor's isometric map into world units, refusing what cannot be drawn,
// and building the town's objects from it.
#include <cmath>

#include "WorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Car.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"

namespace game::testing {
namespace {

// A 2 × 2 town of 200 × 100 tiles: the top corner of the map is at world (2, 0).
nlohmann::json SmallTown() {
    // Local ids count from 0, while a layer names a tile by gid, which is "firstgid" plus the id.
    // With "firstgid" 1 the lamp, id 1, is placed as gid 2 and the roof, id 4, as gid 5.
    auto tile = [](int id, const char* image, int w, int h) {
        return nlohmann::json{{"id", id}, {"image", image}, {"imagewidth", w}, {"imageheight", h}};
    };
    // x and y are map pixels along the two diagonal axes, where one cell measures 100, the tile
    // height, on both. So (100, 100) is the corner shared by all four cells, world (2, -1).
    auto piece = [](int id, uint32_t gid, float x, float y) {
        return nlohmann::json{{"id", id}, {"gid", gid}, {"x", x}, {"y", y}};
    };
    // The doubled braces make "properties" an array holding one object, the form in which the map
    // lists custom properties. The fault test relies on that when it reaches for properties[0].
    auto lang = [&](int id, uint32_t gid, const char* code) {
        nlohmann::json o = piece(id, gid, 50, 50);
        o["properties"] = {{{"name", "lang"}, {"type", "string"}, {"value", code}}};
        return o;
    };
    // The polyline's points are offsets from the route's own x and y. From (0, 0) to (200, 0) it
    // runs two cells along the first axis, the map's whole upper right edge, ending at world (4,
    // -1).
    nlohmann::json route = {{"id", 9},
                            {"name", "main street"},
                            {"x", 0},
                            {"y", 0},
                            {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 200}, {"y", 0}}}},
                            {"properties", {{{"name", "speed"}, {"type", "float"}, {"value", 4}}}}};
    // Cells are stored row by row, so the 0 at index 3 of "data" leaves cell 1,1 empty. The Korean
    // sign's gid carries the top bit, the horizontal flip flag, which has to be taken off before
    // the tile is looked up. The fault test below addresses layers by position: 0 ground, 1 walls,
    // 2 lights, 3 signs, 4 seeThrough, 5 carRoutes, 6 savePoint. Reordering them breaks its cases.
    return {
        {"orientation", "isometric"},
        {"width", 2},
        {"height", 2},
        {"tilewidth", 200},
        {"tileheight", 100},
        {"tilesets",
         {{{"firstgid", 1},
           {"tiles",
            {tile(0, "../art/town/grass.svg", 200, 100), tile(1, "lamp.svg", 40, 160),
             tile(2, "sign_jp.svg", 40, 60), tile(3, "sign_kr.svg", 40, 60),
             tile(4, "roof.svg", 200, 120)}}}}},
        {"layers",
         {{{"type", "tilelayer"}, {"name", "ground"}, {"width", 2}, {"height", 2}, {"data", {1, 1, 1, 0}}},
          {{"type", "objectgroup"},
           {"name", "walls"},
           {"objects", {{{"id", 1}, {"x", 0}, {"y", 0}, {"width", 100}, {"height", 100}}}}},
          {{"type", "objectgroup"}, {"name", "lights"}, {"objects", {piece(2, 2, 100, 100)}}},
          {{"type", "objectgroup"},
           {"name", "signs"},
           {"objects", {lang(3, 3, "jp"), lang(4, 4u | 0x80000000u, "kr")}}},
          {{"type", "objectgroup"}, {"name", "seeThrough"}, {"objects", {piece(5, 5, 150, 150)}}},
          {{"type", "objectgroup"}, {"name", "carRoutes"}, {"objects", {route}}},
          {{"type", "objectgroup"},
           {"name", "savePoint"},
           {"objects", {{{"id", 7}, {"point", true}, {"x", 200}, {"y", 200}}}}}}}};
}

// The positions come out of float arithmetic, so each component is compared with a small tolerance
// instead of for equality.
void ExpectAt(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
}

// A point c cells along the first axis and r along the second lies at (2 + c - r, -(c + r) / 2),
// at 100 pixels to the unit. The save point at pixel (200, 200) has c = r = 2, which gives (2,
// -2).
TEST_F(WorldTest, MapReadsIntoWorldUnitsAlongTheDiagonals) {
    std::string error;
    auto map = TownMap::Parse(SmallTown().dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->tiles.size(), 3u);  // the empty cell draws nothing
    EXPECT_EQ(map->tiles[0].picture, "grass");
    ExpectAt(map->tiles[0].position, {2, -1});     // cell 0,0 stands on its bottom corner
    ExpectAt(map->tiles[1].position, {3, -1.5f});  // cell 1,0: down to the right
    ExpectAt(map->tiles[2].position, {1, -1.5f});  // cell 0,1: down to the left
    ASSERT_EQ(map->walls.size(), 1u);
    // A wall drawn as a square in map pixels becomes a diamond in the world. Its corners run
    // clockwise from the top, here exactly round cell 0,0.
    const std::vector<engine::Vec2>& c = map->walls[0].corners;
    ASSERT_EQ(c.size(), 4u);
    ExpectAt(c[0], {2, 0});
    ExpectAt(c[1], {3, -0.5f});
    ExpectAt(c[2], {2, -1});
    ExpectAt(c[3], {1, -0.5f});
    ASSERT_EQ(map->lights.size(), 1u);
    EXPECT_EQ(map->lights[0].picture, "lamp");
    ExpectAt(map->lights[0].position, {2, -1});
    ASSERT_EQ(map->signs.size(), 2u);
    EXPECT_EQ(map->signs[0].lang, "jp");
    // The flip bit ends up as a flag on the sign, and the remaining gid 4 still finds the Korean
    // picture.
    EXPECT_TRUE(map->signs[1].mirrored);
    ASSERT_EQ(map->carRoutes.size(), 1u);
    EXPECT_EQ(map->carRoutes[0].name, "main street");
    EXPECT_FLOAT_EQ(map->carRoutes[0].route.speed, 4);
    ExpectAt(map->carRoutes[0].route.points[1], {4, -1});
    ASSERT_TRUE(map->savePoint);
    ExpectAt(*map->savePoint, {2, -2});      // the map's bottom corner
    ExpectAt(map->backgroundView, {2, -1});  // no camera point: the middle of the map
}

TEST_F(WorldTest, MapFaultsNameTheLayerObjectAndField) {
    // One way to spoil a good map, with the full text it must be refused with, less the "town.tmj:
    // " that the loop puts in front.
    struct Broken {
        std::function<void(nlohmann::json&)> damage;
        const char* message;
    };
    // Each case damages a single thing, so the message can come from that fault alone. In the cell
    // cases index 3 of a map two cells wide is column 1, row 1, hence "cell 1,1". The gid
    // 0x40000001 is tile 1 with the vertical flip bit set, refused although the tile itself
    // exists.
    const Broken cases[] = {
        {[](nlohmann::json& m) { m["orientation"] = "orthogonal"; },
         "orientation must be \"isometric\", is \"orthogonal\""},
        {[](nlohmann::json& m) {
             m["tilesets"][0] = {{"firstgid", 1}, {"source", "town.tsj"}};
         },
         "tileset 0: external tileset \"town.tsj\" is not read; embed it in the map"},
        {[](nlohmann::json& m) {
             m["layers"][0]["data"] = {1, 1, 1};
         },
         "layer \"ground\": \"data\" holds 3 cells, expected 4"},
        {[](nlohmann::json& m) { m["layers"][0]["data"][3] = 99; },
         "layer \"ground\": cell 1,1: tile 99 is in no tileset"},
        {[](nlohmann::json& m) { m["layers"][0]["data"][3] = 0x40000001u; },
         "layer \"ground\": cell 1,1: only horizontal flips can be drawn"},
        {[](nlohmann::json& m) { m["layers"][2]["objects"][0].erase("gid"); },
         "layer \"lights\": object 2: needs a picture (place it as a tile object)"},
        {[](nlohmann::json& m) { m["layers"][3]["objects"][0]["properties"][0]["value"] = "en"; },
         "layer \"signs\": object 3: property \"lang\" must be \"jp\" or \"kr\", is \"en\""},
        {[](nlohmann::json& m) { m["layers"][5]["objects"][0].erase("polyline"); },
         "layer \"carRoutes\": object 9 \"main street\": a car route must be a polyline"},
        {[](nlohmann::json& m) {
             m["layers"][6]["objects"].push_back({{"id", 8}, {"x", 0}, {"y", 0}});
         },
         "layer \"savePoint\": object 8: a second save point; the town has one"},
        {[](nlohmann::json& m) { m["layers"][1]["objects"][0]["width"] = 0; },
         "layer \"walls\": object 1: a wall needs a width and a height above 0"},
    };
    for (const Broken& b : cases) {
        // Every case starts from a fresh map, or the damage of one would still be there in the
        // next and its message could come first.
        nlohmann::json doc = SmallTown();
        b.damage(doc);
        std::string error;
        EXPECT_FALSE(TownMap::Parse(doc.dump(), "town.tmj", error));
        EXPECT_EQ(error, std::string("town.tmj: ") + b.message);
    }
    std::string error;
    EXPECT_FALSE(TownMap::Parse("{not json", "town.tmj", error));
    // The prefix alone is compared, because what follows it is the parser's own account of the
    // error.
    EXPECT_EQ(error.rfind("town.tmj: not a map file: ", 0), 0u) << error;
    // Load names the path it was given, where Parse names whatever its second argument says.
    EXPECT_FALSE(TownMap::Load("/no/such/town.tmj", error));
    EXPECT_EQ(error, "/no/such/town.tmj: cannot be read");
}

TEST_F(WorldTest, TownIsBuiltWithWhatTheWorldManagerDrives) {
    std::string error;
    auto map = TownMap::Parse(SmallTown().dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    auto town = TownBuilder::Build(*runtime, *map, error);
    ASSERT_TRUE(town) << error;
    ASSERT_EQ(town->lightObjects.size(), 1u);
    // Lights are built switched off; the world manager turns them on once the night has slid in.
    EXPECT_FALSE(town->lightObjects[0]->activeSelf());
    EXPECT_EQ(town->localizedjpObjects.size(), 1u);
    ASSERT_EQ(town->localizedKrObjects.size(), 1u);
    // The flip bit of the sign's gid has to survive both steps, through Parse as a flag and
    // through Build as the sprite's flipX.
    EXPECT_TRUE(town->localizedKrObjects[0]->GetComponent<engine::SpriteRenderer>()->flipX);
    ASSERT_EQ(town->cars.size(), 1u);
    EXPECT_EQ(town->cars[0]->gameObject()->name(), "main street");
    ASSERT_TRUE(town->savePoint);
    ASSERT_NE(town->backgroundCamera, nullptr);
    EXPECT_EQ(town->backgroundCamera->position(), (engine::Vec3{2, -1, -10}));

    // The wall's strips stay inside the diamond's box and reach its widest line.
    engine::GameObject* wall = town->root->Find("walls/wall 0");
    ASSERT_NE(wall, nullptr);
    // Box colliders cannot follow slanted edges, so the diamond is approximated by four of them.
    // Its corners lie between x 1 and x 3, and the offsets are compared with those world values
    // directly, so this also expects the wall object itself to stand at x 0.
    auto strips = wall->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(strips.size(), 4u);
    float widest = 0;
    for (auto* s : strips) {
        EXPECT_GE(s->offset().x - s->size().x / 2, 1 - 1e-4);
        EXPECT_LE(s->offset().x + s->size().x / 2, 3 + 1e-4);
        widest = std::max(widest, s->size().x);
    }
    // The diamond is widest at the height of its side corners, from x 1 to x 3, so the largest
    // strip must measure 2. Narrower strips would let the cat cut into the wall's side corners.
    EXPECT_NEAR(widest, 2, 1e-3);
}

// Beyond the edge the ground goes on as its nearest edge cell, so no view shows the dark around it.
TEST_F(WorldTest, OutskirtsContinueTheEdgeCellsOfTheGround) {
    std::string error;
    auto map = TownMap::Parse(SmallTown().dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    // The margin is added on both sides of each axis.
    const int side = 2 + 2 * TownMap::OUTSKIRTS;
    // Every cell round the 2 × 2 map but those continuing the empty cell 1,1 (both indices past 0).
    const int empty = (TownMap::OUTSKIRTS + 1) * (TownMap::OUTSKIRTS + 1) - 1;
    EXPECT_EQ(map->outskirts.size(), size_t(side * side - 4 - empty));
    // Tiles are looked up by where they stand, their cell's bottom corner, so the test does not
    // depend on the order in which the outskirts are listed.
    auto at = [&](engine::Vec2 p) -> const TownTile* {
        for (const TownTile& t : map->outskirts)
            if (std::fabs(t.position.x - p.x) < 1e-4f && std::fabs(t.position.y - p.y) < 1e-4f) return &t;
        return nullptr;
    };
    const TownTile* left = at({1, -0.5f});  // cell -1,0: up to the left of cell 0,0 at (2, -1)
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->picture, "grass");
    EXPECT_EQ(at({2, -2}), nullptr) << "cell 1,1 is empty, and so is what continues it";

    auto town = TownBuilder::Build(*runtime, *map, error);
    ASSERT_TRUE(town) << error;
    engine::GameObject* first = town->root->Find("outskirts/tile 0");
    ASSERT_NE(first, nullptr);
    auto* sprite = first->GetComponent<engine::SpriteRenderer>();
    // The outskirts share the ground's sorting layer, so they are layered like the ground they
    // continue.
    EXPECT_EQ(sprite->sortingLayer, TownBuilder::GROUND_LAYER);
    EXPECT_TRUE(sprite->isStatic);
}

// The shipped town with its outskirts fills every view the play camera takes, wherever on the map
// it is centred: a 2.2:1 screen and a phone held upright.
TEST_F(WorldTest, TheShippedTownFillsTheWidestAndTheTallestView) {
    std::string error;
    auto map = TownMap::Load(std::string(ALLEYPAW_DATA_DIR) + "/maps/town.tmj", error);
    ASSERT_TRUE(map) << error;
    // At 100 pixels to the unit half a tile is its size divided by 200: a 200 × 100 tile gives 1
    // and 0.5.
    const float halfW = map->tileWidth / 200.0f, halfH = map->tileHeight / 200.0f;  // a cell's, in units
    const engine::Vec2 top{map->height * halfW, 0};
    // The cell under a world point, along the map's axes.
    auto cell = [&](engine::Vec2 p) {
        // a is column minus row and b is column plus row, so half their sum and half their
        // difference give the two indices. In the small town above, (3, -1) has a = 1 and b = 2,
        // hence 1.5 and 0.5: cell 1,0. Floor is needed beyond the edge, where a cast alone would
        // turn -0.5 into 0 instead of -1.
        const float a = (p.x - top.x) / halfW, b = -(p.y - top.y) / halfH;
        return std::pair<int, int>{int(std::floor((a + b) / 2)), int(std::floor((b - a) / 2))};
    };
    const float w = float(map->width), h = float(map->height);
    // The map's corners, clockwise from the top, are enough as centres. The ground with its
    // outskirts is one convex diamond, so if the view's four corners stay inside it at these
    // extremes, every view centred between them does too.
    const engine::Vec2 corners[] = {top,
                                    {top.x + w * halfW, -w * halfH},
                                    {top.x + (w - h) * halfW, -(w + h) * halfH},
                                    {top.x - h * halfW, -h * halfH}};
    for (engine::Vec2 view : {engine::Vec2{11.9f, 10.8f}, engine::Vec2{10.8f, 23.4f}})
        for (engine::Vec2 centre : corners)
            for (engine::Vec2 k : {engine::Vec2{-0.5f, -0.5f}, engine::Vec2{-0.5f, 0.5f},
                                   engine::Vec2{0.5f, -0.5f}, engine::Vec2{0.5f, 0.5f}}) {
                const auto [col, row] = cell({centre.x + k.x * view.x, centre.y + k.y * view.y});
                EXPECT_TRUE(col >= -TownMap::OUTSKIRTS && col < map->width + TownMap::OUTSKIRTS &&
                            row >= -TownMap::OUTSKIRTS && row < map->height + TownMap::OUTSKIRTS)
                    << "a " << view.x << " x " << view.y << " view on " << centre.x << ", " << centre.y
                    << " sees cell " << col << ", " << row;
            }
    EXPECT_EQ(map->tiles.size() + map->outskirts.size(),
              size_t((map->width + 2 * TownMap::OUTSKIRTS) * (map->height + 2 * TownMap::OUTSKIRTS)))
        << "no cell of the ground is empty, so neither is one of the outskirts";
}

TEST_F(WorldTest, ATownWithAnUnknownPictureIsNotBuilt) {
    nlohmann::json doc = SmallTown();
    // Tile 1 is the lamp. Parse accepts the name, since looking pictures up is left to Build,
    // which then reports the light by its index.
    doc["tilesets"][0]["tiles"][1]["image"] = "no_such_lamp.svg";
    std::string error;
    auto map = TownMap::Parse(doc.dump(), "town.tmj", error);
    ASSERT_TRUE(map) << error;
    EXPECT_FALSE(TownBuilder::Build(*runtime, *map, error));
    EXPECT_EQ(error, "light 0: picture \"no_such_lamp\" is not among the game's pictures");
    // A refused build must leave no half-made town behind. The frame gives a deferred destruction
    // time to take effect before the root objects are searched.
    Frames(1);
    EXPECT_EQ(runtime->FindRootObject("Town"), nullptr);
}

}  // namespace
}  // namespace game::testing
