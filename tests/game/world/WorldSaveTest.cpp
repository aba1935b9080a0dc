// The world record: loading once per run, saving at sleep, a new game, a damaged record, a restart.
#include "WorldFixture.h"
#include "engine/store/StoreFaults.h"
#include "game/loader/StoreState.h"

namespace game::testing {
namespace {

using Keys = SecureStore::Keys;

// An end-of-day save that cannot reach the disk (a full disk, a failed sync, another writer holding the
// lock) is told to the player and the driver, leaves the last save as it was, and is tried again at the
// next morning, when it lands.
TEST_F(WorldTest, AFailedSleepSaveIsToldKeepsTheOldSaveAndIsTriedAgain) {
    // Each fault gets its own store file and its own world, so nothing that one failure leaves
    // behind can affect the next.
    for (engine::StoreFault fault :
         {engine::StoreFault::Write, engine::StoreFault::Sync, engine::StoreFault::Lock}) {
        SCOPED_TRACE(int(fault));
        // A fault still armed would also hit the save of day one, which has to succeed because it
        // is the old save compared against later.
        engine::StoreFaults::Disarm();
        const std::string path = (folder / ("prefs" + std::to_string(int(fault)) + ".db")).string();
        ASSERT_EQ(SecureStore::Open(path), "");
        MakeWorld();
        // Records lie in the store under a hashed name, so reading the raw text past SecureStore
        // takes that name and not the key.
        const std::string name = SecureStore::HashedName(Keys::OBJECT_WORLD_DATA);
        world->GameStart();
        world->Sleep(false);
        windows.pendingCover();
        ASSERT_EQ(SecureStore::SaveError(), "");
        const std::string dayOne = SecureStore::Store()->GetString(name, "");

        engine::StoreFaults::Arm(fault);
        // Cleared so that the checks below see entries of day two alone.
        log.clear();
        world->GameStart();
        // The save is tried inside Sleep, so its error is known before the cover runs, but the
        // player's message waits for pendingCover().
        world->Sleep(false);
        ASSERT_NE(SecureStore::SaveError(), "");
        EXPECT_NE(SecureStore::SaveError().find(path), std::string::npos) << SecureStore::SaveError();
        EXPECT_FALSE(Has(log, "saveFailed " + SecureStore::SaveError()));  // not before the screen is black
        windows.pendingCover();
        EXPECT_TRUE(Has(log, "saveFailed " + SecureStore::SaveError()));
        EXPECT_EQ(StoreSaveState()["ok"], false);
        EXPECT_EQ(StoreSaveState()["error"], SecureStore::SaveError());
        // The game itself goes on with what it wrote.
        EXPECT_EQ(SecureStore::GetObject<WorldManager::SaveData>(Keys::OBJECT_WORLD_DATA)->day, 2);

        engine::StoreFaults::Disarm();
        {
            // A second store opened on the same path shows what really reached the disk. The block
            // ends its use before the world saves again.
            engine::OpenedPreferenceStore outside = engine::OpenPreferenceStore(path);
            ASSERT_TRUE(outside.ok()) << outside.error;
            EXPECT_EQ(outside.store->GetString(name, ""), dayOne);
        }
        world->GameStart();  // the next morning: the save goes in
        EXPECT_EQ(SecureStore::SaveError(), "");
        EXPECT_EQ(StoreSaveState()["ok"], true);
        {
            engine::OpenedPreferenceStore outside = engine::OpenPreferenceStore(path);
            ASSERT_TRUE(outside.ok()) << outside.error;
            EXPECT_EQ(outside.store->GetString(name, ""), SecureStore::Store()->GetString(name, ""));
            // Without this, the check above would also pass if both stores still held day one.
            EXPECT_NE(outside.store->GetString(name, ""), dayOne);
        }
        // The frame carries out the destruction, so the next round's MakeWorld does not meet the
        // old world.
        runtime->Destroy(world->gameObject());
        world = nullptr;
        runtime->Frame(1.0 / 60);
    }
}

TEST_F(WorldTest, NoStoredRecordStartsARunAtDayZero) {
    tables.system["rainyDayCount"] = 3;
    // SetUp has already loaded the tables with the old count, so both steps run again to write and
    // read the changed one.
    TearDown();
    SetUp();
    MakeWorld();
    EXPECT_EQ(world->day, 0);
    EXPECT_EQ(world->rainyDays.size(), 3u);
    EXPECT_TRUE(world->specialItemList.empty());
}

TEST_F(WorldTest, TheRecordRoundTripsThroughTheStore) {
    MakeWorld();
    world->day = 4;
    world->rainyDays = {2, 7};
    world->specialItemList = {"LETTER", "KEY"};
    // The time has whole seconds, and the stored text below keeps them and ends in Z for UTC.
    world->waitTime = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{1} +
                      std::chrono::seconds{55};
    world->Save();
    const auto stored = SecureStore::GetObject<WorldManager::SaveData>(Keys::OBJECT_WORLD_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(SecureStore::GetObject(Keys::OBJECT_WORLD_DATA)->at("waitTime"), "2026-12-23T01:00:55Z");

    // Emptied so that the values checked afterwards can come only from the store.
    world->day = 0;
    world->rainyDays.clear();
    world->specialItemList.clear();
    world->LoadSaveData();
    EXPECT_EQ(world->day, 4);
    EXPECT_EQ(world->rainyDays, (std::vector<int>{2, 7}));
    EXPECT_EQ(world->specialItemList, (std::vector<std::string>{"LETTER", "KEY"}));
    EXPECT_EQ(world->WaitTime(), stored->waitTime);
}

TEST_F(WorldTest, ADamagedRecordReadsAsANewRun) {
    // Valid JSON with wrong types: text where day needs a number, and a number where rainyDays
    // needs a list. It is written before MakeWorld so that the world finds it on loading.
    SecureStore::SetObject(Keys::OBJECT_WORLD_DATA, nlohmann::json{{"day", "three"}, {"rainyDays", 1}});
    MakeWorld();
    EXPECT_EQ(world->day, 0);
    EXPECT_TRUE(world->specialItemList.empty());
}

TEST_F(WorldTest, LoadRunsOnceUntilTheRunIsMarkedNotLoaded) {
    MakeWorld();
    world->Load();
    world->Load();
    // The cat's entry is the trace of a real load, so one entry after two calls shows that the
    // second did nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), "cat.LoadSaveData"), 1);
    world->IsLoadedData(false);
    world->Load();
    EXPECT_EQ(std::count(log.begin(), log.end(), "cat.LoadSaveData"), 2);
}

TEST_F(WorldTest, AbandonedDayReplaysFromTheLastSleep) {
    MakeWorld();
    world->GameStart();
    world->Sleep(false);  // day 1 done and stored
    windows.pendingCover();
    world->GameStart();  // day 2 ...
    world->AppearSpecialItem("KEY");
    world->IsLoadedData(false);  // ... abandoned from the pause window
    // With the loaded mark cleared, GameStart reads the record of day 1 again and moves on to day
    // 2, not 3. KEY appeared after that save and is gone.
    world->GameStart();
    EXPECT_EQ(world->Day(), 2);
    EXPECT_TRUE(world->specialItemList.empty());
}

TEST_F(WorldTest, NewGameRewritesTheRecordForDayZeroWithFreshRainyDays) {
    tables.system["rainyDayCount"] = 2;
    TearDown();
    SetUp();
    MakeWorld();
    world->GameStart();
    world->AppearSpecialItem("KEY");
    world->Sleep(false);
    world->NewGame();
    const auto stored = SecureStore::GetObject<WorldManager::SaveData>(Keys::OBJECT_WORLD_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->day, 0);
    EXPECT_TRUE(stored->specialItemList.empty());
    // Compared with the world's own list, so the check holds whichever days were picked.
    EXPECT_EQ(stored->rainyDays, world->rainyDays);
    EXPECT_EQ(stored->rainyDays.size(), 2u);
    // Left unmarked, so the next GameStart loads the rewritten record and goes from day 0 to day
    // 1.
    EXPECT_FALSE(world->isLoadedData);
    world->GameStart();
    EXPECT_EQ(world->Day(), 1);
}

TEST_F(WorldTest, ARestartContinuesFromTheStoredDay) {
    MakeWorld();
    world->GameStart();
    world->Sleep(false);
    windows.pendingCover();
    runtime->Destroy(world->gameObject());
    Frames(1);
    // Proves that the old world is gone, so day 2 below must come from the store and not from
    // memory.
    ASSERT_EQ(WorldManager::instance, nullptr);
    MakeWorld();
    world->GameStart();
    EXPECT_EQ(world->Day(), 2);
    // The text counts the days left, 10 - 2 = 8, and the fake puts the D- in front.
    EXPECT_EQ(windows.dayText, "D-8");
}

}  // namespace
}  // namespace game::testing
