#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreFaults.h"
#include "engine/store/TempDir.h"

namespace {

using engine::StoreFault;
using engine::StoreFaults;

// A second connection that bypasses the fault layer: what another copy of the game, or the next launch,
// finds in the file.
class Outside {
  public:
    explicit Outside(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, "unix");
        sqlite3_busy_timeout(db_, 100);
    }
    ~Outside() { sqlite3_close(db_); }
    // The integer under `name`, or -1 when there is none.
    int Int(const std::string& name) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM preferences WHERE name = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        int v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return v;
    }
    // True when a write can take the lock and commit: nobody holds the file.
    bool CanWrite() {
        return sqlite3_exec(
                   db_, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO preferences VALUES ('outside', 1); COMMIT",
                   nullptr, nullptr, nullptr) == SQLITE_OK;
    }

  private:
    sqlite3* db_ = nullptr;
};

class StoreFaultsTest : public ::testing::TestWithParam<StoreFault> {
  protected:
    void SetUp() override { StoreFaults::Disarm(); }
    void TearDown() override { StoreFaults::Disarm(); }
};

// Whatever fails under a flush (a full disk, a failed sync, a lock someone else holds), the file keeps
// its last commit, no lock is left held, nothing written is lost, and the next flush writes it all.
TEST_P(StoreFaultsTest, FailedFlushKeepsTheOldSaveAndTriesAgain) {
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    auto opened = engine::OpenPreferenceStore(path);
    ASSERT_TRUE(opened.ok()) << opened.error;
    auto& store = *opened.store;
    ASSERT_TRUE(store.SetInt("day", 1).ok());
    ASSERT_TRUE(store.SetInt("gone", 1).ok());
    ASSERT_TRUE(store.Flush().ok());

    StoreFaults::Arm(GetParam());
    store.SetInt("day", 2);
    store.SetInt("life", 50);
    store.DeleteKey("gone");
    const engine::StoreStatus failed = store.Flush();
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find(path), std::string::npos) << failed.error;
    EXPECT_GT(StoreFaults::Injected(GetParam()), 0);

    Outside outside(path);
    EXPECT_EQ(outside.Int("day"), 1);
    EXPECT_EQ(outside.Int("life"), -1);
    EXPECT_EQ(outside.Int("gone"), 1);
    EXPECT_TRUE(outside.CanWrite());
    // The game still sees what it wrote.
    EXPECT_EQ(store.GetInt("day", 0), 2);
    EXPECT_EQ(store.GetInt("life", 0), 50);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"day", "life", "outside"}));

    // Still failing: still nothing half-written.
    store.SetInt("hungry", 7);
    EXPECT_FALSE(store.Flush().ok());
    EXPECT_EQ(outside.Int("day"), 1);

    StoreFaults::Disarm();
    ASSERT_TRUE(store.Flush().ok());
    EXPECT_EQ(outside.Int("day"), 2);
    EXPECT_EQ(outside.Int("life"), 50);
    EXPECT_EQ(outside.Int("hungry"), 7);
    EXPECT_EQ(outside.Int("gone"), -1);
    EXPECT_EQ(outside.Int("outside"), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultsTest,
                         ::testing::Values(StoreFault::Write, StoreFault::Sync, StoreFault::Lock),
                         [](const auto& info) {
                             switch (info.param) {
                                 case StoreFault::Write:
                                     return std::string("DiskFull");
                                 case StoreFault::Sync:
                                     return std::string("Sync");
                                 case StoreFault::Lock:
                                     return std::string("LockHeld");
                             }
                             return std::string("Unknown");
                         });

// A store that cannot take the lock on its first write does not wait it out again on every later write.
TEST(StoreFaults, LaterWritesWaitForTheNextFlush) {
    StoreFaults::Disarm();
    test::TempDir dir;
    auto opened = engine::OpenPreferenceStore(dir.File("prefs.db"));
    ASSERT_TRUE(opened.ok());
    StoreFaults::Arm(StoreFault::Lock);
    EXPECT_FALSE(opened.store->SetInt("a", 1).ok());
    const int tries = StoreFaults::Injected(StoreFault::Lock);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(opened.store->SetInt("b" + std::to_string(i), i).ok());
    EXPECT_EQ(StoreFaults::Injected(StoreFault::Lock), tries);
    StoreFaults::Disarm();
    EXPECT_TRUE(opened.store->Flush().ok());
    EXPECT_EQ(opened.store->Keys(), (std::vector<std::string>{"a", "b0", "b1", "b2", "b3", "b4"}));
}

}  // namespace
