/*
 * Checks the store that keeps saved games as files in a folder which other machines or a sync
 * client may also write to. Each test puts files there, through a store or directly as another
 * program would, then opens and commits through FolderSavedGames and looks at both the answers and
 * the files left behind. An opened game is what a later commit is given, so the tests open first.
 * Across them one rule returns: the copy with the longest played time wins, and damaged copies do
 * not compete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SavedGamesPolling.h"
#include "engine/cloud/FolderSavedGames.h"
#include "engine/cloud/SavedGameFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using alleypaw::testing::CommitNow;
using alleypaw::testing::OpenNow;

// Gives each test a folder named after it, so that files of one test cannot show up in another.
class FolderSavedGamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) /
                  ("alleypaw_folder_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left and does not create the folder again: the
        // first test needs it to be absent, and WriteRaw makes it when a file is placed.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A copy as another machine (or a sync client) would have left it.
    void Place(const std::string& file, const std::string& name, int64_t playedTimeMs,
               const std::string& payload) {
        // Copies made here differ only in name, played time and payload. The file name is separate
        // from the name stored inside, so a conflicted copy can carry the name of the game it
        // belongs to.
        SavedGameFile f;
        f.name = name;
        f.metadata = {"elsewhere", playedTimeMs, 1};
        f.payload = ToBytes(payload);
        WriteRaw(file, f.Encode());
    }
    // Writes the bytes as they are, with no encoding, which lets a test leave damaged or foreign
    // files. The stream is a temporary, closed when the statement ends, so a store opened next
    // sees the whole file.
    void WriteRaw(const std::string& file, const Bytes& bytes) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to be compared with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(FolderSavedGamesTest, CommitReplacesTheCopyWholeAndAnotherStoreReadsIt) {
    FolderSavedGames writer(folder_.string());
    auto first = OpenNow(writer, "save_file");
    ASSERT_TRUE(first.result.ok()) << first.result.error;
    EXPECT_FALSE(first.game.exists) << "a folder that does not exist yet holds no saved game";
    ASSERT_TRUE(CommitNow(writer, first.game, "day 1", 1000).ok());

    // A crash halfway through an earlier write left its temporary file: never taken for the copy.
    WriteRaw("save_file.save.tmp-99-1", ToBytes("half a fi"));
    auto second = OpenNow(writer, "save_file");
    ASSERT_TRUE(second.game.exists);
    auto r = CommitNow(writer, second.game, "day 3", 5000);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(Files(), (std::vector<std::string>{"save_file.save", "save_file.save.tmp-99-1"}))
        << "the commit's own temporary file is renamed away";

    // A second store has nothing in memory from the commits, so what it returns must come from the
    // file.
    FolderSavedGames reader(folder_.string());
    auto read = OpenNow(reader, "save_file");
    ASSERT_TRUE(read.result.ok()) << read.result.error;
    ASSERT_TRUE(read.game.exists);
    EXPECT_EQ(ToText(read.game.bytes), "day 3");
    EXPECT_EQ(read.game.metadata.playedTimeMs, 5000);
    EXPECT_EQ(read.game.metadata.description, "Saved game at noon");
    // The bound also checks the unit: a present-day time in seconds would be about a thousand
    // times too small.
    EXPECT_GT(read.game.metadata.modifiedUnixMs, 1'700'000'000'000);
    EXPECT_EQ(reader.where(), "folder " + folder_.string());

    std::optional<Bytes> bytes;
    // The answer comes through a callback that must not run before Poll. It writes to the local
    // variable by reference, so that variable has to live until Poll has been called.
    reader.Read(read.game, [&](const SavedGamesResult& res, Bytes b) {
        EXPECT_TRUE(res.ok());
        bytes = b;
    });
    EXPECT_FALSE(bytes) << "Read answered from inside itself";
    reader.Poll();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(ToText(*bytes), "day 3");
}

TEST_F(FolderSavedGamesTest, LongestPlayedCopyWinsAndTheCommitClearsTheLosers) {
    // The winner is deliberately not the file with the plain name: 9000 beats 4000 and 2000.
    Place("save_file.save", "save_file", 2000, "laptop");
    Place("save_file (conflicted copy 2026-05-01).save", "save_file", 9000, "desktop");
    Place("save_file.sync-conflict-20260501-ABC.save", "save_file", 4000, "tablet");
    WriteRaw("save_file (conflicted copy 2026-05-02).save", ToBytes("scrambled by a disk"));
    // With 99000 this copy would win if files were matched merely by how their names begin.
    Place("save_file_old.save", "save_file_old", 99000, "another saved game");

    FolderSavedGames store(folder_.string());
    auto opened = OpenNow(store, "save_file");
    ASSERT_TRUE(opened.result.ok()) << opened.result.error;
    ASSERT_TRUE(opened.game.exists);
    EXPECT_EQ(ToText(opened.game.bytes), "desktop");
    EXPECT_EQ(opened.game.metadata.playedTimeMs, 9000);
    EXPECT_NE(opened.game.note.find("2026-05-02).save: not a saved game"), std::string::npos)
        << opened.game.note;

    ASSERT_TRUE(CommitNow(store, opened.game, "merged", 9500).ok());
    // The list is in byte order: after "save_file" a space sorts before a dot, and a dot before an
    // underscore.
    EXPECT_EQ(Files(), (std::vector<std::string>{"save_file (conflicted copy 2026-05-02).save",
                                                 "save_file.save", "save_file_old.save"}))
        << "the copies that lost are gone; the damaged one and the other saved game are left alone";
    EXPECT_EQ(ToText(OpenNow(store, "save_file").game.bytes), "merged");
}

TEST_F(FolderSavedGamesTest, ADamagedCopyOpensAsNoneAndIsReplacedByTheNextCommit) {
    Place("save_file.save", "save_file", 3000, "whole");
    Bytes bytes;
    {
        std::ifstream in(folder_ / "save_file.save", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Losing just the last two bytes leaves the start of the file intact, so the damage shows only
    // if the reader checks that the file is complete.
    bytes.resize(bytes.size() - 2);
    WriteRaw("save_file.save", bytes);

    FolderSavedGames store(folder_.string());
    auto opened = OpenNow(store, "save_file");
    ASSERT_TRUE(opened.result.ok()) << opened.result.error;
    EXPECT_FALSE(opened.game.exists) << "a damaged copy must never be handed out as the saved game";
    EXPECT_TRUE(opened.game.bytes.empty());
    EXPECT_NE(opened.game.note.find("cut short"), std::string::npos) << opened.game.note;
    // Ten milliseconds are enough here although the damaged copy was saved with 3000: its played
    // time no longer counts against a commit.
    ASSERT_TRUE(CommitNow(store, opened.game, "fresh", 10).ok());
    EXPECT_EQ(ToText(OpenNow(store, "save_file").game.bytes), "fresh");
}

// Both stores open the same copy at 100, so each later commit starts from a game that may be out
// of date.
TEST_F(FolderSavedGamesTest, TwoWritersTheLongerPlayedTimeStays) {
    FolderSavedGames a(folder_.string()), b(folder_.string());
    Place("save_file.save", "save_file", 100, "start");
    auto openedA = OpenNow(a, "save_file");
    auto openedB = OpenNow(b, "save_file");
    ASSERT_TRUE(CommitNow(b, openedB.game, "b played more", 8000).ok());

    // The store has to compare with the file as it is now: 5000 is more than the 100 that was
    // opened, but less than the 8000 written since.
    auto lost = CommitNow(a, openedA.game, "a played less", 5000);
    EXPECT_EQ(lost.status, SavedGamesStatus::Conflict) << lost.error;
    EXPECT_EQ(ToText(OpenNow(a, "save_file").game.bytes), "b played more");

    // The same outdated game is accepted once its played time is the longest, 9000 against 8000,
    // so a conflict does not force a new open.
    auto won = CommitNow(a, openedA.game, "a played longest", 9000);
    EXPECT_TRUE(won.ok()) << won.error;
    EXPECT_EQ(ToText(OpenNow(b, "save_file").game.bytes), "a played longest");
}

TEST_F(FolderSavedGamesTest, BadNamesAndAnUnwritableFolderFail) {
    FolderSavedGames store(folder_.string());
    // An empty name, two with path separators and one with a space: the first three could not name
    // a file directly inside the folder.
    for (const char* name : {"", "../escape", "a/b", "save file"}) {
        auto r = OpenNow(store, name);
        EXPECT_EQ(r.result.status, SavedGamesStatus::Failed) << name;
    }
    // A plain file where the folder should be: nothing can be made under it.
    WriteRaw("blocker", ToBytes("x"));
    FolderSavedGames blocked((folder_ / "blocker" / "cloud").string());
    auto opened = OpenNow(blocked, "save_file");
    // The result of the open is not checked; what matters is that the commit fails and that its
    // error names the path.
    auto r = CommitNow(blocked, opened.game, "x", 1);
    EXPECT_EQ(r.status, SavedGamesStatus::Failed);
    EXPECT_NE(r.error.find("blocker"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace engine
