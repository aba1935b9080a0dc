#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/MemoryPreferenceStore.h"
#include "game/data/RunRecords.h"
#include "game/data/SecureStore.h"
#include "game/npc/NpcManager.h"
#include "game/player/PlayerSaveData.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

using Keys = SecureStore::Keys;

// A store holding one whole run (world, cat, characters) as the game writes it.
class RunRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        raw = store.get();
        SecureStore::Attach(std::move(store));
        WorldManager::SaveData world;
        world.day = 3;
        world.rainyDays = {5};
        world.waitTime = std::chrono::system_clock::now();
        SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, world);
        PlayerSaveData cat;
        cat.hungry = 40;
        cat.life = 70;
        SecureStore::SetObject(Keys::OBJECT_PLAYER_DATA, cat);
        SecureStore::SetObject(Keys::OBJECT_NPC_MANAGER_DATA, NpcManager::SaveData{});
    }
    void TearDown() override { SecureStore::Reset(); }

    // Writes `json` as the world's record, sealed as a real one would be, so only its values are wrong.
    void StoreWorld(const nlohmann::json& json) { SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, json); }

    engine::MemoryPreferenceStore* raw = nullptr;
};

TEST_F(RunRecordsTest, AWholeRunIsLeftAsItIs) {
    EXPECT_TRUE(RunRecords::Damaged().empty());
    EXPECT_FALSE(RunRecords::SetAsideIfDamaged());
    EXPECT_TRUE(SecureStore::GetObject<PlayerSaveData>(Keys::OBJECT_PLAYER_DATA).has_value());
}

// Values a damaged or edited record may hold: each reads as damage, never as a day the arithmetic of
// the run then overflows on.
TEST_F(RunRecordsTest, AWorldRecordOutOfRangeIsDamaged) {
    const std::string now = "2026-12-25T10:00:00Z";
    const struct {
        const char* what;
        nlohmann::json record;
    } cases[] = {
        {"a day before the first",
         {{"day", -5}, {"waitTime", now}, {"rainyDays", {5}}, {"specialItemList", {}}}},
        {"the largest whole number",
         {{"day", 2147483647}, {"waitTime", now}, {"rainyDays", {5}}, {"specialItemList", {}}}},
        {"a day of 1e30", {{"day", 1e30}, {"waitTime", now}, {"rainyDays", {5}}, {"specialItemList", {}}}},
        {"a fractional day", {{"day", 2.5}, {"waitTime", now}, {"rainyDays", {5}}, {"specialItemList", {}}}},
        {"a rainy day out of range",
         {{"day", 2}, {"waitTime", now}, {"rainyDays", {-1}}, {"specialItemList", {}}}},
        {"a moment in the year 1014",
         {{"day", 2}, {"waitTime", "1014-03-01T00:00:00Z"}, {"rainyDays", {5}}, {"specialItemList", {}}}},
        {"a moment past the clock's reach",
         {{"day", 2}, {"waitTime", "4053-03-01T00:00:00Z"}, {"rainyDays", {5}}, {"specialItemList", {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreWorld(c.record);
        EXPECT_FALSE(SecureStore::GetObject<WorldManager::SaveData>(Keys::OBJECT_WORLD_DATA).has_value());
        EXPECT_EQ(RunRecords::Damaged(), std::vector<Keys>{Keys::OBJECT_WORLD_DATA});
    }
}

TEST_F(RunRecordsTest, OneDamagedRecordSetsTheWholeRunAsideAndKeepsIt) {
    const std::string worldName = SecureStore::HashedName(Keys::OBJECT_WORLD_DATA);
    const std::string catName = SecureStore::HashedName(Keys::OBJECT_PLAYER_DATA);
    const std::string catText = raw->GetString(catName, "");
    ASSERT_TRUE(raw->SetString(worldName, "not a sealed record").ok());

    EXPECT_TRUE(RunRecords::SetAsideIfDamaged());
    // The run now reads as absent: no old cat with a fresh day.
    EXPECT_FALSE(raw->HasKey(worldName));
    EXPECT_FALSE(SecureStore::GetObject<PlayerSaveData>(Keys::OBJECT_PLAYER_DATA).has_value());
    EXPECT_FALSE(SecureStore::GetObject(Keys::OBJECT_NPC_MANAGER_DATA).has_value());
    // Nothing is lost: each record stands aside byte for byte.
    EXPECT_EQ(RunRecords::LastSetAside().size(), 3u);
    EXPECT_EQ(raw->GetString(worldName + ".damaged", ""), "not a sealed record");
    EXPECT_EQ(raw->GetString(catName + ".damaged", ""), catText);

    // A second damaged run does not overwrite the first one set aside.
    ASSERT_TRUE(raw->SetString(worldName, "damaged again").ok());
    EXPECT_TRUE(RunRecords::SetAsideIfDamaged());
    EXPECT_EQ(raw->GetString(worldName + ".damaged", ""), "not a sealed record");
    EXPECT_EQ(raw->GetString(worldName + ".damaged.2", ""), "damaged again");
}

}  // namespace
}  // namespace game
