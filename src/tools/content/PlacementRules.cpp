/*
 * Tests the positions stored in the tables against the town map and reports those that lie off the
 * map or within a wall. CheckPlacementRules walks the tables and gives each position to one
 * Placement, which holds the map's outline in the same form as a wall, so Inside serves for both
 * tests.
 */
#include "tools/content/PlacementRules.h"

#include <cstdio>

namespace content {

namespace {

std::string Point(engine::Vec2 p) {
    char text[64];
    // Adding 0.0 turns a negative zero into a plain one. With %g giving six significant digits,
    // two numbers and the punctuation fit well within the buffer.
    std::snprintf(text, sizeof text, "(%g, %g)", double(p.x) + 0.0, double(p.y) + 0.0);  // no "-0"
    return text;
}

// Even-odd rule over the outline.
bool Inside(const game::TownWall& wall, engine::Vec2 p) {
    bool inside = false;
    const auto& c = wall.corners;
    // j trails i and starts at the last corner, which closes the outline. With no corners the loop
    // does not run and nothing is inside.
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        // The first test holds only for an edge whose ends lie on different sides of p.y, so the
        // division is never by zero. For the square (0,0), (4,0), (4,4), (0,4) and the point
        // (1,1), the edge at x = 4 flips the result and the one at x = 0 does not, which gives
        // inside.
        if ((c[i].y > p.y) != (c[j].y > p.y) &&
            p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            inside = !inside;
    }
    return inside;
}

// Keeps references to the context and the map, so it must not outlive either.
class Placement {
  public:
    // The map's outline from its four corners, the way the game places them.
    Placement(CheckContext& ctx, const game::TownMapData& map, std::string mapName)
        : ctx_(ctx), map_(map), mapName_(std::move(mapName)) {
        // Tiled measures isometric object coordinates in tile heights along both axes, hence no
        // tileWidth here. A map of 10 by 20 tiles with tileHeight 32 gives w = 320 and h = 640.
        const float w = float(map.width * map.tileHeight), h = float(map.height * map.tileHeight);
        for (engine::Vec2 corner : {engine::Vec2{0, 0}, {w, 0}, {w, h}, {0, h}})
            edge_.corners.push_back(
                game::TownMap::IsoToWorld(corner, map.tileWidth, map.tileHeight, map.height));
    }

    // Adds at most one problem per position: a point off the map is not tested against walls, and
    // the first wall that holds it ends the search.
    void Check(const Place& at, const std::string& field, float x, float y) {
        const engine::Vec2 p{x, y};
        if (!Inside(edge_, p)) {
            ctx_.Report(at, field,
                        Point(p) + " lies outside the town map " + mapName_ + " (corners " +
                            Point(edge_.corners[0]) + ", " + Point(edge_.corners[1]) + ", " +
                            Point(edge_.corners[2]) + ", " + Point(edge_.corners[3]) + ")");
            return;
        }
        for (size_t i = 0; i < map_.walls.size(); ++i) {
            if (!Inside(map_.walls[i], p)) continue;
            ctx_.Report(at, field,
                        Point(p) + " lies inside wall " + std::to_string(i) + " of " + mapName_ +
                            ": the cat cannot reach it");
            return;
        }
    }

  private:
    CheckContext& ctx_;
    const game::TownMapData& map_;
    std::string mapName_;
    game::TownWall edge_;
};

}  // namespace

void CheckPlacementRules(CheckContext& ctx, const game::TownMapData& map, const std::string& mapName) {
    Placement placement(ctx, map, mapName);
    const ContentTables& t = ctx.tables;
    // No loaded test is needed in these loops, since a table that failed to load has no records.
    for (size_t i = 0; i < t.itemSupplier.records.size(); ++i) {
        const auto& r = t.itemSupplier.records[i];
        placement.Check({t.itemSupplier.file, t.itemSupplier.Describe(i)}, "x, y", r.x, r.y);
    }
    for (size_t i = 0; i < t.specialItem.records.size(); ++i) {
        const auto& r = t.specialItem.records[i];
        placement.Check({t.specialItem.file, t.specialItem.Describe(i)}, "x, y", r.x, r.y);
    }
    for (size_t i = 0; i < t.npc.records.size(); ++i) {
        const auto& r = t.npc.records[i];
        const Place at{t.npc.file, t.npc.Describe(i)};
        placement.Check(at, "x, y", r.x, r.y);
        // Where the gift drops matters only when there is a gift.
        if (!r.npcLikeGiveItem.itemId.empty())
            placement.Check(at, "npcLikeGiveItem.x, npcLikeGiveItem.y", r.npcLikeGiveItem.x,
                            r.npcLikeGiveItem.y);
    }
    for (size_t i = 0; i < t.quest.records.size(); ++i) {
        const auto& r = t.quest.records[i];
        // The position is tested only for a quest that names a rewordItemId.
        if (!r.rewordItemId.empty()) placement.Check({t.quest.file, t.quest.Describe(i)}, "x, y", r.x, r.y);
    }
    for (size_t i = 0; i < t.savePointUpgrade.records.size(); ++i) {
        const auto& r = t.savePointUpgrade.records[i];
        placement.Check({t.savePointUpgrade.file, t.savePointUpgrade.Describe(i)}, "x, y", r.x, r.y);
    }
    if (ctx.system) {
        for (size_t i = 0; i < t.system.records.size(); ++i) {
            // Comparing addresses finds the index Describe needs and leaves other system rows
            // untested.
            if (&t.system.records[i] != ctx.system) continue;
            placement.Check({t.system.file, t.system.Describe(i)},
                            "savePointUpgradeNpcX, savePointUpgradeNpcY", ctx.system->savePointUpgradeNpcX,
                            ctx.system->savePointUpgradeNpcY);
        }
    }
}

}  // namespace content
