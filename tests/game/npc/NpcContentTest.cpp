// The shipped characters with the shipped tables and pictures.
#include <gtest/gtest.h>

#include <memory>

#include "NpcFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/npc/NpcManager.h"

namespace game::npctest {
namespace {

// Runs one short session on the shipped data: open the store, load GameData, build the manager
// from its template, restore the save, show the characters and step three frames. Each active
// character must then have a picture, an enabled collider and a portrait.
TEST(NpcContentTest, EveryCharacterOfTheFirstMorningCanBeTouched) {
    SecureStore::Reset();
    ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
    ASSERT_EQ(SecureStore::Open(":memory:"), "");
    auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
    GameDataDef def;
    def.dataFolder = ALLEYPAW_DATA_DIR;
    runtime->CreateObject("GameData")->AddComponent<GameData>(def);
    // Loading is spread over frames, so this steps at most 600 of them, ten seconds of game time.
    // It stops early on success or failure, and the assertion below then prints the load error.
    for (int i = 0; i < 600 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
        runtime->Frame(1.0 / 60);
    ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
    FakeLinks links;
    runtime->Instantiate(NpcManager::Template([&](NpcManager& m) { m.links.play = &links; }));
    NpcManager* manager = NpcManager::instance;
    ASSERT_NE(manager, nullptr);
    manager->LoadSaveData();
    ASSERT_GT(manager->NpcPool.Count(), 0);
    manager->ActiveNpcs(1, true, 2);
    for (int i = 0; i < 3; ++i) runtime->Frame(1.0 / 60);
    // Counts the characters really checked. Inactive ones are skipped, so without the final check
    // an empty town would pass.
    int shown = 0;
    for (const auto& [id, npc] : manager->NpcPool) {
        if (!npc->gameObject()->activeSelf()) continue;
        ++shown;
        EXPECT_NE(npc->gameObject()->GetComponent<engine::SpriteRenderer>()->picture(), nullptr) << id;
        EXPECT_TRUE(npc->gameObject()->GetComponent<engine::CapsuleCollider>()->enabled()) << id;
        EXPECT_FALSE(npc->GetPortraitSpriteId().empty()) << id;
    }
    EXPECT_GT(shown, 0) << "nobody in town on the first morning";
    // links was declared after runtime and would be destroyed first. Resetting here ends the
    // manager, which holds a pointer to links, while links still exists.
    runtime.reset();
    SecureStore::Reset();
}

}  // namespace
}  // namespace game::npctest
