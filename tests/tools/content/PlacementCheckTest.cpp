// The check that what the tables place in the town stands on the town map and off its walls.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ContentFixture.h"
#include "tools/content/ContentCheck.h"

namespace {

using namespace content_test;
namespace fs = std::filesystem;
using nlohmann::json;

// Joins the problems one per line, so a failed check prints the whole list and not just its size.
std::string AllText(const content::ProblemList& problems) {
    std::string text;
    for (const auto& p : problems.all()) text += p.Text() + "\n";
    return text;
}

TEST(PlacementCheckTest, ShippedTablesStandOnTheShippedTown) {
    // The tables are checked together with the real data folder, text folder and town map, so a
    // change to any of them can make this test fail.
    content::ProblemList problems = content::CheckContent(
        kShippedTables, {ALLEYPAW_DATA_DIR, std::string(ALLEYPAW_SOURCE_DIR) + "/content/text",
                         std::string(ALLEYPAW_DATA_DIR) + "/maps/town.tmj"});
    EXPECT_TRUE(problems.empty()) << AllText(problems);
}

// A 10 × 10 town of 200 × 100 tiles: a diamond with corners (10, 0), (20, -5), (10, -10), (0, -5), and
// one square wall over tiles 4..6 whose corners are (10, -4), (12, -5), (10, -6), (8, -5).
constexpr const char* kSmallTown = R"({
  "orientation": "isometric", "width": 10, "height": 10, "tilewidth": 200, "tileheight": 100,
  "layers": [{"type": "objectgroup", "name": "walls",
              "objects": [{"id": 1, "x": 400, "y": 400, "width": 200, "height": 200}]}]
})";
// Going by the corners above, tile (tx, ty) lies at x = 10 + tx - ty, y = -(tx + ty) / 2. So (10,
// -2) is tile (2, 2), on open ground; (10.5, -5) is tile (5.25, 4.75), inside the wall over 4..6;
// and (2, -1) is tile (-3, 5), left of the map.
const json kOpen = {10.0, -2.0};
const json kInWall = {10.5, -5.0};
const json kOffMap = {2.0, -1.0};

// The field names are parameters because the system record keeps its position under names of its
// own. Assigning through [] adds a field that is absent.
void Put(json& record, const char* x, const char* y, const json& at) {
    record[x] = at[0];
    record[y] = at[1];
}

// The fixture with every town position on open ground of the small town.
Tables PlacedFixture() {
    // Reads the fixture anew on each call, so a caller may change the tables freely. The drop
    // point inside npcLikeGiveItem is not moved here; the gift cases set it themselves.
    Tables t = ReadTables(kFixtureTables);
    for (auto [table, array] : {std::pair{"itemsupplier", "itemSuppliers"},
                                {"specialitem", "specialItems"},
                                {"npc", "npcs"},
                                {"quest", "quests"},
                                {"savepointupgrade", "savePointUpgrade"}})
        for (json& r : t[table][array]) Put(r, "x", "y", kOpen);
    Put(t["system"]["systems"][0], "savePointUpgradeNpcX", "savePointUpgradeNpcY", kOpen);
    return t;
}

content::ProblemList Check(const Tables& tables) {
    // The tables go into a subfolder and the map beside it, so the map is not taken for a table.
    // The text folder is left empty.
    const fs::path folder = FreshFolder();
    fs::create_directories(folder / "tables");
    WriteTables(tables, folder / "tables");
    WriteFile(folder / "town.tmj", kSmallTown);
    return content::CheckContent((folder / "tables").string(),
                                 {ALLEYPAW_DATA_DIR, {}, (folder / "town.tmj").string()});
}

struct Misplaced {
    // `what` names the case in failure output, and `move` changes a freshly placed fixture.
    const char* what;
    std::function<void(Tables&)> move;
    const char* expected;  // part of the one problem; empty: no problem
};

TEST(PlacementCheckTest, NamesTheRecordAndFieldOfEachMisplacedPosition) {
    // Expected texts spell out file, record number, identifier and field, because that is what
    // someone editing the tables needs to find the entry. Record numbers count from 0.
    const Misplaced cases[] = {
        {"supplier off the map",
         [](Tables& t) { Put(t["itemsupplier"]["itemSuppliers"][0], "x", "y", kOffMap); },
         "itemsupplier.json: record 0 \"SUPPLIER_1\": x, y: (2, -1) lies outside the town map town.tmj"},
        {"special item in a wall",
         [](Tables& t) { Put(t["specialitem"]["specialItems"][0], "x", "y", kInWall); },
         "specialitem.json: record 0 \"SPECIAL_ITEM_1\": x, y: (10.5, -5) lies inside wall 0 of town.tmj"},
        {"character in a wall", [](Tables& t) { Put(t["npc"]["npcs"][1], "x", "y", kInWall); },
         "npc.json: record 1 \"NPC_7\": x, y: (10.5, -5) lies inside wall 0"},
        {"gift dropped in a wall",
         [](Tables& t) {
             // The drop point counts once there is an item to drop, so the case sets itemId as
             // well; the next case moves the point without an item and expects no problem.
             json& gift = t["npc"]["npcs"][0]["npcLikeGiveItem"];
             gift["itemId"] = "FISH";
             Put(gift, "x", "y", kInWall);
         },
         "npc.json: record 0 \"NPC_1\": npcLikeGiveItem.x, npcLikeGiveItem.y: (10.5, -5) lies inside wall 0"},
        {"no gift: its drop point is not used",
         [](Tables& t) { Put(t["npc"]["npcs"][0]["npcLikeGiveItem"], "x", "y", kOffMap); }, ""},
        {"quest reward off the map", [](Tables& t) { Put(t["quest"]["quests"][0], "x", "y", kOffMap); },
         "quest.json: record 0 \"QUEST_1\": x, y: (2, -1) lies outside"},
        {"a later save point stage in a wall",
         [](Tables& t) { Put(t["savepointupgrade"]["savePointUpgrade"][2], "x", "y", kInWall); },
         "savepointupgrade.json: record 2 \"SAVE_POINT_2\": x, y: (10.5, -5) lies inside wall 0"},
        {"upgrade character off the map",
         [](Tables& t) {
             Put(t["system"]["systems"][0], "savePointUpgradeNpcX", "savePointUpgradeNpcY", kOffMap);
         },
         "system.json: record 0 \"SYSTEM\": savePointUpgradeNpcX, savePointUpgradeNpcY: (2, -1) lies "
         "outside"},
        // The map's own corner and the wall's edge count as the map's ground.
        {"on the map's top corner",
         [](Tables& t) {
             // Tile (0.01, 0.01), a hair inside the top corner at (10, 0).
             Put(t["itemsupplier"]["itemSuppliers"][0], "x", "y", {10.0, -0.01});
         },
         ""},
        {"just outside the wall",
         [](Tables& t) {
             // Tile (6.05, 3.95), which is 0.05 of a tile past the wall's corner at (12, -5).
             Put(t["specialitem"]["specialItems"][0], "x", "y", {12.1, -5.0});
         },
         ""},
    };
    for (const Misplaced& c : cases) {
        SCOPED_TRACE(c.what);
        // New tables for each case, so the one move is the sole difference from a fixture that
        // passes.
        Tables tables = PlacedFixture();
        c.move(tables);
        content::ProblemList problems = Check(tables);
        if (*c.expected == '\0') {
            EXPECT_TRUE(problems.empty()) << AllText(problems);
            continue;
        }
        // Exactly one problem: a misplaced position must not be reported twice, nor set off
        // another of the content checks. The assertion ends the whole test, so later cases do not
        // run after it fails.
        ASSERT_EQ(problems.size(), 1u) << AllText(problems);
        EXPECT_TRUE(problems.Mentions(c.expected))
            << "expected: " << c.expected << "\ngot: " << AllText(problems);
    }
}

TEST(PlacementCheckTest, AMapThatCannotBeReadIsOneProblemNamingIt) {
    const fs::path folder = FreshFolder();
    fs::create_directories(folder / "tables");
    WriteTables(PlacedFixture(), folder / "tables");
    // Valid JSON with the wrong orientation. The tables hold many positions, yet the unusable map
    // must give a single problem instead of one for each of them.
    WriteFile(folder / "town.tmj", R"({"orientation": "orthogonal"})");
    content::ProblemList problems = content::CheckContent(
        (folder / "tables").string(), {ALLEYPAW_DATA_DIR, {}, (folder / "town.tmj").string()});
    ASSERT_EQ(problems.size(), 1u) << AllText(problems);
    EXPECT_TRUE(problems.Mentions("town.tmj: orientation must be \"isometric\"")) << AllText(problems);
}

}  // namespace
