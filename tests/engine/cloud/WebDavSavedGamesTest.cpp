#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "DavServer.h"
#include "LoopbackServer.h"
#include "SavedGamesPolling.h"
#include "engine/cloud/WebDavSavedGames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using alleypaw::testing::CommitNow;
using alleypaw::testing::DavServer;
using alleypaw::testing::OpenNow;
using alleypaw::testing::PollUntil;

constexpr const char* USER = "tabby";
constexpr const char* PASSWORD = "wh1skers-and-rain";

// One server for the suite: starting apache2 costs more than all the requests of a test.
class WebDavSavedGamesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new DavServer(USER, PASSWORD); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server_->ok()) << server_->problem(); }

    static WebDavSavedGames Store(const std::string& folder, const char* password = PASSWORD) {
        return WebDavSavedGames({server_->url(folder), USER, password});
    }
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(server_->files() / folder))
            names.push_back(e.path().filename().string());
        return names;
    }

    static DavServer* server_;
};
DavServer* WebDavSavedGamesTest::server_ = nullptr;

TEST_F(WebDavSavedGamesTest, UploadsFromOneStoreAndDownloadsIntoAnother) {
    WebDavSavedGames laptop = Store("upload/alleypaw");
    auto none = OpenNow(laptop, "save_file");
    ASSERT_TRUE(none.result.ok()) << none.result.error;
    EXPECT_FALSE(none.game.exists);
    // The folder does not exist yet: the commit makes it.
    auto r = CommitNow(laptop, none.game, "day 1", 60'000);
    ASSERT_TRUE(r.ok()) << r.error;
    auto again = OpenNow(laptop, "save_file");
    ASSERT_TRUE(again.game.exists);
    EXPECT_FALSE(again.game.revision.empty()) << "the server's ETag is kept for the next commit";
    r = CommitNow(laptop, again.game, "day 3", 180'000);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(Files("upload/alleypaw"), std::vector<std::string>{"save_file.save"})
        << "no temporary file stays";

    WebDavSavedGames desktop = Store("upload/alleypaw");
    auto got = OpenNow(desktop, "save_file");
    ASSERT_TRUE(got.result.ok()) << got.result.error;
    ASSERT_TRUE(got.game.exists);
    EXPECT_EQ(ToText(got.game.bytes), "day 3");
    EXPECT_EQ(got.game.metadata.playedTimeMs, 180'000);
    EXPECT_EQ(got.game.metadata.description, "Saved game at noon");
    std::optional<Bytes> bytes;
    desktop.Read(got.game, [&](const SavedGamesResult&, Bytes b) { bytes = b; });
    ASSERT_TRUE(PollUntil(desktop, [&] { return bytes.has_value(); }));
    EXPECT_EQ(ToText(*bytes), "day 3");
    EXPECT_EQ(desktop.where(), "WebDAV " + server_->url("upload/alleypaw/") + " as tabby");
}

TEST_F(WebDavSavedGamesTest, TwoWritersRacingTheLongerPlayedTimeStays) {
    // Both open the game while there is none; the shorter lands first, and the longer, still holding
    // its view of no copy at all, must not be refused for good nor lose to it. (Two MOVEs landing in
    // the very same instant are not told apart by mod_dav_fs, whose no-overwrite check and rename are
    // two steps; that case is left to the longer writer's next commit.)
    WebDavSavedGames a = Store("race"), b = Store("race");
    auto openedA = OpenNow(a, "save_file"), openedB = OpenNow(b, "save_file");
    std::optional<SavedGamesResult> doneA, doneB;
    a.Commit(openedA.game, ToBytes("a: shorter"), {"a", 5000}, [&](const SavedGamesResult& r) { doneA = r; });
    ASSERT_TRUE(PollUntil(a, [&] { return doneA.has_value(); }));
    b.Commit(openedB.game, ToBytes("b: longer"), {"b", 8000}, [&](const SavedGamesResult& r) { doneB = r; });
    ASSERT_TRUE(PollUntil(b, [&] { return doneB.has_value(); }));
    EXPECT_TRUE(doneB->ok()) << doneB->error;
    EXPECT_NE(doneA->status, SavedGamesStatus::Failed) << doneA->error;
    EXPECT_EQ(ToText(OpenNow(a, "save_file").game.bytes), "b: longer");

    // A writer holding a stale copy: a shorter played time loses, a longer one replaces the copy.
    auto stale = OpenNow(a, "save_file");
    auto fresh = OpenNow(b, "save_file");
    ASSERT_TRUE(CommitNow(b, fresh.game, "b: more", 9000).ok());
    auto lost = CommitNow(a, stale.game, "a: still shorter", 8500);
    EXPECT_EQ(lost.status, SavedGamesStatus::Conflict) << lost.error;
    EXPECT_EQ(ToText(OpenNow(b, "save_file").game.bytes), "b: more");
    auto won = CommitNow(a, stale.game, "a: longest", 12000);
    EXPECT_TRUE(won.ok()) << won.error;
    EXPECT_EQ(ToText(OpenNow(b, "save_file").game.bytes), "a: longest");
    EXPECT_EQ(Files("race"), std::vector<std::string>{"save_file.save"})
        << "the losers' temporary files are removed";
}

TEST_F(WebDavSavedGamesTest, ADamagedCopyOpensAsNoneAndTheNextCommitReplacesIt) {
    fs::create_directories(server_->files() / "damaged");
    std::ofstream(server_->files() / "damaged" / "save_file.save") << "ALPWSAVE and then nonsense";
    // The server may run as another user, who must be able to replace what the test wrote.
    fs::permissions(server_->files() / "damaged", fs::perms::all);
    WebDavSavedGames store = Store("damaged");
    auto opened = OpenNow(store, "save_file");
    ASSERT_TRUE(opened.result.ok()) << opened.result.error;
    EXPECT_FALSE(opened.game.exists);
    EXPECT_NE(opened.game.note.find("save_file.save: "), std::string::npos) << opened.game.note;
    auto r = CommitNow(store, opened.game, "fresh", 1);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(ToText(OpenNow(store, "save_file").game.bytes), "fresh");
}

TEST_F(WebDavSavedGamesTest, AWrongPasswordOrAServerThatIsDownFailsWithoutThePassword) {
    WebDavSavedGames wrong = Store("refused", "not-the-password");
    auto refused = OpenNow(wrong, "save_file");
    EXPECT_EQ(refused.result.status, SavedGamesStatus::Failed);
    EXPECT_NE(refused.result.error.find("refused user \"tabby\" (HTTP 401)"), std::string::npos)
        << refused.result.error;
    EXPECT_EQ(CommitNow(wrong, refused.game, "x", 1).status, SavedGamesStatus::Failed)
        << "a failed open leaves nothing to commit to";

    int port = 0;
    {
        alleypaw::testing::LoopbackServer closed;  // a port that was free a moment ago
        port = std::stoi(closed.url("").substr(std::string("http://127.0.0.1:").size()));
    }
    WebDavSavedGames down({"http://127.0.0.1:" + std::to_string(port) + "/saves/", USER, PASSWORD});
    auto off = OpenNow(down, "save_file");
    EXPECT_EQ(off.result.status, SavedGamesStatus::Failed);
    EXPECT_NE(off.result.error.find(std::to_string(port)), std::string::npos) << off.result.error;
    for (const std::string& said : {refused.result.error, off.result.error, wrong.where(), down.where()})
        EXPECT_EQ(said.find(PASSWORD), std::string::npos) << said;
}

TEST(WebDavSavedGames, ASlowServerNeverHoldsUpAFrame) {
    alleypaw::testing::LoopbackServer slow;
    ASSERT_TRUE(slow.ok());
    slow.Set("/saves/save_file.save", {404, "", 200});
    WebDavSavedGames store({slow.url("/saves/"), USER, PASSWORD});
    int polls = 0;
    bool done = false;
    store.Open("save_file", [&](const SavedGamesResult& r, SavedGame g) {
        done = true;
        EXPECT_TRUE(r.ok()) << r.error;
        EXPECT_FALSE(g.exists);
    });
    ASSERT_TRUE(PollUntil(store, [&] {
        ++polls;
        return done;
    }));
    EXPECT_GT(polls, 20) << "a poll that waited for the answer would end in a few polls";
}

TEST(WebDavSettings, ComeFromAPrivateFileOrTheEnvironment) {
    const fs::path file = fs::path(::testing::TempDir()) / "alleypaw_webdav.json";
    std::ofstream(file)
        << R"({"url": "https://nas.example/dav/alleypaw", "user": "tabby", "password": "s3cret"})";
    std::string error;

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(WebDavSettings::Load(file.string(), &error));
    EXPECT_NE(error.find("open to other users (mode 0640)"), std::string::npos) << error;
    EXPECT_NE(error.find("chmod 600"), std::string::npos) << error;

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    auto s = WebDavSettings::Load(file.string(), &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->url, "https://nas.example/dav/alleypaw/");
    EXPECT_EQ(s->user, "tabby");
    EXPECT_EQ(s->password, "s3cret");
    EXPECT_EQ(WebDavSavedGames(*s).where().find("s3cret"), std::string::npos);

    ::setenv("ALLEYPAW_WEBDAV_PASSWORD", "from-env", 1);
    s = WebDavSettings::Load(file.string(), &error);
    ::unsetenv("ALLEYPAW_WEBDAV_PASSWORD");
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->password, "from-env");

    // A broken file is named without quoting it: the password may be what the parser stopped at.
    std::ofstream(file) << R"({"url": "https://nas.example/", "password": "s3cret)";
    EXPECT_FALSE(WebDavSettings::Load(file.string(), &error));
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
    fs::remove(file);
    EXPECT_FALSE(WebDavSettings::Load(file.string(), &error));
}

TEST(WebDavSettings, HttpsOrThisMachineOnly) {
    const struct {
        const char* url;
        const char* problem;  // empty: accepted
    } cases[] = {
        {"https://nas.example/dav/", ""},
        {"http://127.0.0.1:8080/dav/", ""},
        {"http://localhost/dav/", ""},
        {"http://[::1]:9/dav/", ""},
        {"http://nas.example/dav/", "plain http"},
        {"http://127.0.0.1.nas.example/dav/", "plain http"},
        {"ftp://nas.example/dav/", "must start with https://"},
        {"https://tabby:s3cret@nas.example/dav/", "carries a user name or password"},
        {"", "no WebDAV URL"},
    };
    for (const auto& c : cases) {
        const std::string problem = WebDavSettings{c.url, "tabby", "pw"}.Problem();
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.url;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.url << ": " << problem;
        EXPECT_EQ(problem.find("s3cret"), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace engine
