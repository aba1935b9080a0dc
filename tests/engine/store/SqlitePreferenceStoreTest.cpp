#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempDir.h"

namespace {

using engine::OpenPreferenceStore;

std::unique_ptr<engine::PreferenceStore> MustOpen(const std::string& path) {
    auto opened = OpenPreferenceStore(path);
    if (!opened.ok()) ADD_FAILURE() << opened.error;
    return std::move(opened.store);
}

// Runs `body` in a forked child that ends with _exit, so nothing of its store is closed or committed
// on the way out: what the parent finds afterwards is what a crash would leave.
int RunInChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SqlitePreferenceStore, FlushedValuesSurviveReopenWithTheirTypes) {
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    {
        auto s = MustOpen(path);
        ASSERT_TRUE(s);
        s->SetInt("INT_LANGUAGE", 2);
        s->SetString("digits", "0012");  // must stay text, not become the integer 12
        s->SetString("gone", "x");
        s->DeleteKey("gone");
        ASSERT_TRUE(s->Flush().ok());
        // WAL mode: the log sits beside the file while the store is open.
        EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
    }
    auto s = MustOpen(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("INT_LANGUAGE", 0), 2);
    EXPECT_EQ(s->GetString("digits", ""), "0012");
    EXPECT_EQ(s->GetInt("digits", -1), -1);
    EXPECT_FALSE(s->HasKey("gone"));
    EXPECT_EQ(s->Keys(), (std::vector<std::string>{"INT_LANGUAGE", "digits"}));
}

// A normal close is a normal quit: what was written is kept even without a Flush.
TEST(SqlitePreferenceStore, CleanCloseKeepsUnflushedWrites) {
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    MustOpen(path)->SetInt("k", 4);
    EXPECT_EQ(MustOpen(path)->GetInt("k", 0), 4);
}

TEST(SqlitePreferenceStore, CrashLosesExactlyWhatFollowedTheLastFlush) {
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    {
        auto s = MustOpen(path);
        s->SetString("old", "kept");
        ASSERT_TRUE(s->Flush().ok());
    }
    int code = RunInChild([&] {
        auto opened = OpenPreferenceStore(path);
        if (!opened.ok()) return 10;
        auto& s = *opened.store;
        s.SetInt("a", 1);
        s.SetString("b", "flushed");
        if (!s.Flush().ok()) return 11;
        s.SetInt("a", 2);
        s.SetString("c", "unflushed");
        s.DeleteKey("b");
        s.DeleteKey("old");
        opened.store.release();  // never closed, as in a crash
        return 0;
    });
    ASSERT_EQ(code, 0);
    auto s = MustOpen(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("a", 0), 1);
    EXPECT_EQ(s->GetString("b", ""), "flushed");
    EXPECT_EQ(s->GetString("old", ""), "kept");
    EXPECT_FALSE(s->HasKey("c"));
    EXPECT_EQ(s->Keys(), (std::vector<std::string>{"a", "b", "old"}));
}

// A child rewrites four large records and a round counter, flushing after each round, and is killed at
// an arbitrary moment. Whatever round survives, all five values must come from that same round and be
// whole: a flush is all or nothing, and no record is ever cut short.
TEST(SqlitePreferenceStore, KilledMidWritingLeavesOneWholeRound) {
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    auto record = [](int round, int k) {
        return std::to_string(round) + ":" + std::to_string(k) + ":" +
               std::string(2048, char('a' + (round + k) % 26));
    };
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        auto opened = OpenPreferenceStore(path);
        if (!opened.ok()) _exit(10);
        for (int round = 1; round < 1000000; ++round) {
            for (int k = 0; k < 4; ++k) opened.store->SetString("rec" + std::to_string(k), record(round, k));
            opened.store->SetInt("round", round);
            if (!opened.store->Flush().ok()) _exit(11);
            if (write(pipeFds[1], &round, sizeof round) != sizeof round) _exit(12);
        }
        _exit(0);
    }
    close(pipeFds[1]);
    int reported = 0;
    while (reported < 5 && read(pipeFds[0], &reported, sizeof reported) == sizeof reported) {
    }
    // Let it get into the middle of further rounds before the kill.
    usleep(3000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << WEXITSTATUS(status);
    ASSERT_GE(reported, 5);

    auto s = MustOpen(path);
    ASSERT_TRUE(s);
    int round = s->GetInt("round", 0);
    EXPECT_GE(round, reported);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s->GetString("rec" + std::to_string(k), ""), record(round, k)) << k;
}

TEST(SqlitePreferenceStore, DamagedFilesAreMovedAsideAndAFreshStoreOpens) {
    test::TempDir dir;
    std::string garbage = dir.File("garbage.db");
    {
        std::ofstream out(garbage, std::ios::binary);
        for (int i = 0; i < 8192; ++i) out.put(static_cast<char>((i * 131 + 7) & 0xff));
    }
    // A real store whose page area was overwritten after its header.
    std::string damaged = dir.File("damaged.db");
    {
        auto s = MustOpen(damaged);
        for (int i = 0; i < 200; ++i) s->SetString("k" + std::to_string(i), std::string(500, 'x'));
        ASSERT_TRUE(s->Flush().ok());
    }
    {
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 + 100);
        for (int i = 0; i < 20000; ++i) f.put(static_cast<char>(0x5a));
    }
    // A store cut short in the middle of its pages, and one whose header was overwritten.
    std::string truncated = dir.File("truncated.db");
    std::string header = dir.File("header.db");
    for (const auto& p : {truncated, header}) {
        auto s = MustOpen(p);
        for (int i = 0; i < 200; ++i) s->SetString("k" + std::to_string(i), std::string(500, 'y'));
        ASSERT_TRUE(s->Flush().ok());
    }
    std::filesystem::resize_file(truncated, 4096 * 3 + 17);
    {
        std::fstream f(header, std::ios::in | std::ios::out | std::ios::binary);
        f.write("not a store at all", 18);
    }
    for (const auto& p : {garbage, damaged, truncated, header}) {
        const auto size = std::filesystem::file_size(p);
        auto opened = OpenPreferenceStore(p);
        ASSERT_TRUE(opened.ok()) << p << ": " << opened.error;
        EXPECT_EQ(opened.store->Keys(), std::vector<std::string>{}) << p;
        // Kept, byte for byte, under a name that says what it is.
        ASSERT_EQ(opened.movedAside.rfind(p + ".damaged-", 0), 0u) << opened.movedAside;
        EXPECT_EQ(std::filesystem::file_size(opened.movedAside), size) << p;
        EXPECT_TRUE(opened.store->SetInt("k", 1).ok());
        EXPECT_TRUE(opened.store->Flush().ok());
        opened.store.reset();
        // The fresh store is sound: the next launch opens it without moving anything.
        auto again = OpenPreferenceStore(p);
        ASSERT_TRUE(again.ok()) << again.error;
        EXPECT_EQ(again.movedAside, "");
        EXPECT_EQ(again.store->GetInt("k", 0), 1);
    }
}

TEST(SqlitePreferenceStore, UnusableFilesFailNamingThePathAndWhatToDo) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.File("folder.db"));
    const std::string paths[] = {dir.File("folder.db"), dir.File("no/such/dir/prefs.db"), dir.File("")};
    for (const auto& p : paths) {
        auto opened = OpenPreferenceStore(p);
        EXPECT_FALSE(opened.ok()) << p;
        EXPECT_NE(opened.error.find(p), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find("--store"), std::string::npos) << opened.error;
    }
    EXPECT_FALSE(OpenPreferenceStore("").ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.db")));
}

TEST(SqlitePreferenceStore, ReadOnlyFileSaysSoAndStaysAsItWas) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    {
        auto s = MustOpen(path);
        s->SetInt("k", 3);
        ASSERT_TRUE(s->Flush().ok());
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    auto opened = OpenPreferenceStore(path);
    EXPECT_FALSE(opened.ok());
    EXPECT_NE(opened.error.find("read-only"), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find("make the file writable"), std::string::npos) << opened.error;
    EXPECT_EQ(opened.error.find("attempt to write"), std::string::npos) << opened.error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(MustOpen(path)->GetInt("k", 0), 3);
}

// Someone else's database at the store's path is neither switched to WAL mode nor given our table.
TEST(SqlitePreferenceStore, ForeignDatabasesAreRefusedAndLeftUntouched) {
    test::TempDir dir;
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"other.db",
         "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x')"},
        {"lookalike.db", "CREATE TABLE preferences (name TEXT, value INTEGER)"},
        {"extra.db",
         "CREATE TABLE preferences ( name TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT "
         "ROWID;"
         "CREATE TABLE more (x)"},
    };
    for (const Case& c : cases) {
        const auto path = dir.File(c.name);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << c.name;
        sqlite3_close(db);
        std::ifstream before(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(before)), {});

        auto opened = OpenPreferenceStore(path);
        EXPECT_FALSE(opened.ok()) << c.name;
        EXPECT_NE(opened.error.find("not the game's save file"), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
        std::ifstream after(path, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), bytes) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << c.name;
    }
}

}  // namespace

// A second writer holding the file (another copy of the game, a backup tool) makes writes fail after
// the busy wait; the failure is returned by the write and again by the next Flush, then clears.
TEST(SqlitePreferenceStore, WriteFailuresAreReportedByTheWriteAndTheNextFlush) {
    test::TempDir dir;
    const auto path = dir.File("prefs.db");
    auto holder = MustOpen(path);
    auto blocked = MustOpen(path);
    ASSERT_TRUE(holder && blocked);
    ASSERT_TRUE(holder->SetInt("held", 1).ok());  // its open transaction holds the write lock

    auto write = blocked->SetInt("k", 2);
    EXPECT_FALSE(write.ok());
    EXPECT_NE(write.error.find(path), std::string::npos) << write.error;
    EXPECT_EQ(blocked->GetInt("held", 0), 0);  // readers still see the last commit meanwhile
    auto flush = blocked->Flush();
    EXPECT_FALSE(flush.ok());
    EXPECT_NE(flush.error.find(write.error), std::string::npos) << flush.error;

    ASSERT_TRUE(holder->Flush().ok());
    EXPECT_TRUE(blocked->SetInt("k", 2).ok());
    EXPECT_TRUE(blocked->Flush().ok());
    EXPECT_EQ(blocked->GetInt("held", 0), 1);
    EXPECT_EQ(holder->GetInt("k", 0), 2);
}
