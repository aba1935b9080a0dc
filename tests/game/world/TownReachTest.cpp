// The shipped town and tables: from where a day starts, the cat can walk (tapping, so along the path
// grid the game lays over the town's walls) to within touch of every character, present and reward drop,
// supplier, quest object, save-point stage and the upgrade character. A thing fenced off by walls, or
// standing so close to one that the grid closes the way, cannot be played; this lists every such thing by id.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/loader/GameScene.h"
#include "game/player/PlayerDef.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"

namespace game {
namespace {

struct Placed {
    std::string id;
    engine::Vec2 at;
};

class TownReachTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Runtime> runtime;
    engine::NavGrid* grid = nullptr;

    // The town as the game's loader builds it, with the path grid it configures, scanned once.
    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
        runtime->AddSystem<engine::PhysicsWorld>();
        GameDataDef def;
        def.dataFolder = ALLEYPAW_DATA_DIR;
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        for (int i = 0; i < 600 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        std::string error;
        auto map = TownMap::Load(std::string(ALLEYPAW_DATA_DIR) + "/" + TOWN_MAP_FILE, error);
        ASSERT_TRUE(map) << error;
        ASSERT_TRUE(TownBuilder::Build(*runtime, *map, error)) << error;
        grid = &runtime->AddSystem<engine::NavGrid>(
            *runtime, engine::NavGridDef{TownArea(*map), TOWN_GRID_CELL, TOWN_GRID_CLEARANCE});
        grid->ScanNow();
    }

    void TearDown() override {
        runtime.reset();
        SecureStore::Reset();
    }

    // Everything the tables stand in the town, and the map's suggested spots for the tables.
    static std::vector<Placed> PlacedThings() {
        const GameData& data = *GameData::instance;
        std::vector<Placed> out;
        for (const auto& [id, npc] : data.NpcDic()) {
            out.push_back({id, {npc.x, npc.y}});
            if (!npc.npcLikeGiveItem.itemId.empty())
                out.push_back({id + " present", {npc.npcLikeGiveItem.x, npc.npcLikeGiveItem.y}});
        }
        for (const auto& [id, quest] : data.QuestDic())
            if (!quest.rewordItemId.empty()) out.push_back({id + " reward", {quest.x, quest.y}});
        for (const auto& [id, supplier] : data.ItemSupplierDic())
            out.push_back({id, {supplier.x, supplier.y}});
        for (const auto& [id, item] : data.SpecialItemDic()) out.push_back({id, {item.x, item.y}});
        for (const auto& [id, stage] : data.SavePointUpgradeDic()) out.push_back({id, {stage.x, stage.y}});
        const SystemItem& sys = data.GetSystem();
        out.push_back({"upgrade character", {sys.savePointUpgradeNpcX, sys.savePointUpgradeNpcY}});

        // The game reads nothing from the spots layer; its points carry their world position.
        std::ifstream file(std::string(ALLEYPAW_DATA_DIR) + "/" + TOWN_MAP_FILE);
        const nlohmann::json map = nlohmann::json::parse(file);
        for (const nlohmann::json& layer : map.at("layers")) {
            if (layer.value("name", "") != "spots") continue;
            for (const nlohmann::json& spot : layer.at("objects")) {
                engine::Vec2 at;
                for (const nlohmann::json& p : spot.at("properties")) {
                    if (p.at("name") == "worldX") at.x = p.at("value").get<float>();
                    if (p.at("name") == "worldY") at.y = p.at("value").get<float>();
                }
                out.push_back({"spot " + spot.at("name").get<std::string>(), at});
            }
        }
        return out;
    }
};

TEST_F(TownReachTest, EveryPlacedThingIsWithinTouchOfTheCatsWalk) {
    const GameData& data = *GameData::instance;
    const SystemItem& sys = data.GetSystem();
    ASSERT_FALSE(sys.savePointUpgradeList.empty());
    const SavePointUpgradeItem* first = data.SavePointUpgradeDic().Find(sys.savePointUpgradeList.front());
    ASSERT_NE(first, nullptr);
    // Where WorldManager puts the cat every morning.
    const engine::Vec2 start = engine::Vec2{first->x, first->y} +
                               engine::Vec2{sys.playerSavePointIntervalX, sys.playerSavePointIntervalY};
    // A tap on a thing walks the cat to it, or to the reachable cell nearest to it. From where it stops
    // the cat's contact area reaches half its size, and a thing's own area at least as far again around
    // its foot (the smallest, a cat bowl's circle, 0.45 units).
    const float reach = PlayerDef{}.touchModeColliderSize;

    const std::vector<Placed> things = PlacedThings();
    ASSERT_GE(things.size(), 40u);
    std::string unreachable;
    for (const Placed& thing : things) {
        const engine::NavPath path = grid->FindPath(start, thing.at);
        ASSERT_FALSE(path.points.empty());
        const engine::Vec2 end = path.points.back();
        const float gap = (end - thing.at).Length();
        if (gap <= reach) continue;
        char line[200];
        std::snprintf(line, sizeof line,
                      "\n  %s at (%.2f, %.2f): the walk ends at (%.2f, %.2f), %.2f units away",
                      thing.id.c_str(), thing.at.x, thing.at.y, end.x, end.y, gap);
        unreachable += line;
    }
    EXPECT_TRUE(unreachable.empty()) << "from the start (" << start.x << ", " << start.y
                                     << ") the cat cannot reach:" << unreachable;
}

}  // namespace
}  // namespace game
