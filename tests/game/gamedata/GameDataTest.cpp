/*
 * Runs GameData's loading end to end on a throw-away folder of enciphered tables, then breaks one
 * input at a time. The cipher is configured before the folder is made, because writing a table
 * already enciphers it. Load puts a GameData into a fresh Runtime and steps frames until it
 * reports ready or failed. The tests then read tables, counts and the error message through the
 * returned pointer, which is good only until the next Load or TearDown replaces the runtime.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "ContentFolder.h"
#include "engine/cloud/LoopbackServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"

namespace game {
namespace {

using game::testing::ContentFolder;

// A stand-in picture: only its name matters to the lookups.
std::string TinySvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
}

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        // Configure returns an error text, and an empty one means success.
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json"), "");
        content_ =
            std::make_unique<ContentFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The runtime goes first, so that no GameData is left working on the folder when it is
    // deleted. The cipher settings go last.
    void TearDown() override {
        runtime_.reset();
        content_.reset();
        SecureStore::Reset();
    }

    // Creates GameData on `folder` and steps frames until it is ready or has failed (bounded).
    GameData* Load(const std::string& folder) {
        // Assigning the new runtime destroys the previous one together with its GameData. This has
        // to happen before the new component is added, since a second GameData gives way to one
        // that already exists.
        runtime_ = std::make_unique<engine::Runtime>();
        GameDataDef def;
        def.dataFolder = folder;
        runtime_->CreateObject("GameData")->AddComponent<GameData>(def);
        GameData* data = GameData::instance;
        int frames = 0;
        // At most 600 frames are run, ten seconds of game time. The pointer returned may therefore
        // be null, or neither ready nor failed, and the tests check it before they read any table.
        while (data && !data->IsReady() && !data->IsFailed() && frames < 600) {
            runtime_->Frame(1.0 / 60);
            ++frames;
        }
        return data;
    }

    std::unique_ptr<ContentFolder> content_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(GameDataTest, LoadsEveryTableAndTheAssetLookupsFromTheDataFolder) {
    // Pictures are written as plain bytes. Only the tables are enciphered.
    content_->WriteRaw("art/item/fish.svg", TinySvg());
    content_->WriteRaw("art/npc/baker.svg", TinySvg());
    GameData* data = Load(content_->path());
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsReady()) << data->loadError();
    EXPECT_EQ(data->ItemDic().Count(), 2);
    EXPECT_EQ(data->ItemDic().Find("FISH")->hungry, 30);
    EXPECT_EQ(data->SpecialItemDic().Count(), 1);
    EXPECT_EQ(data->EndingDic().Count(), 1);
    EXPECT_EQ(data->NpcDic().Count(), 2);
    // The SYSTEM row, whatever other rows stand before it.
    EXPECT_EQ(data->GetSystem().id, "SYSTEM");
    // The starter table puts OTHER with 3 days before SYSTEM with 10, so a result of 10 shows that
    // the row is chosen by id and not by position.
    EXPECT_EQ(data->GetSystem().totalDay, 10);
    // Pictures are filed under their own names, without folder or extension.
    EXPECT_NE(data->SpriteFileDic().Find("fish"), nullptr);
    EXPECT_NE(data->SpriteFileDic().Find("baker"), nullptr);
    // Only the sum is checked, so a single phase too short to measure does not fail the test.
    EXPECT_GT(data->timings().keyDerivation + data->timings().deciphering + data->timings().parsing, 0.0);
}

TEST_F(GameDataTest, ABrokenFileStopsLoadingWithItsMessage) {
    const struct {
        const char* name;
        const char* file;
        std::string bytes;  // written raw; "" removes the file
        const char* expected;
    } cases[] = {
        {"repeated identifier", "npc", "", "\"BAKER\": the identifier is already taken"},
        {"not JSON after valid Base64", "quest", "", "not valid JSON"},
        {"invalid Base64", "item", "bm90IGJhc2U2NA=*\n", "cannot be deciphered"},
        {"missing file", "hiddenstorynpc", "", "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, named after the file it breaks, such as broken_item. All
        // the other tables in it stay valid, so the failure can only come from that one.
        ContentFolder folder(std::string("broken_") + c.file);
        // The npc and quest cases are picked out by file name before the bytes are looked at,
        // because their content has to be enciphered properly to get as far as the parser or the
        // identifier check.
        if (std::string(c.file) == "npc") {
            folder.WriteTable("npc", R"({"npcs": [{"id": "BAKER"}, {"id": "BAKER"}]})");
        } else if (std::string(c.file) == "quest") {
            folder.WriteTable("quest", "{\"quests\": [");  // deciphers fine, parses not
        } else if (c.bytes.empty()) {
            folder.Remove(c.file);
        } else {
            // The asterisk is not in the Base64 alphabet, so this file fails before anything is
            // deciphered.
            folder.WriteRaw(c.file, c.bytes);
        }
        GameData* data = Load(folder.path());
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->IsReady());
        EXPECT_TRUE(data->IsFailed());
        // The message must give the full path of the broken file as well as the reason, so that a
        // failed load can be traced to its cause.
        EXPECT_NE(data->loadError().find(folder.path() + "/" + c.file), std::string::npos)
            << data->loadError();
        EXPECT_NE(data->loadError().find(c.expected), std::string::npos) << data->loadError();
        // More frames change nothing: a failed load stays failed and never turns ready.
        for (int i = 0; i < 5; ++i) runtime_->Frame(1.0 / 60);
        EXPECT_FALSE(data->IsReady());
    }
}

TEST_F(GameDataTest, ARepeatedTableLeavesNoPartOfItAndStopsTheTablesAfterIt) {
    content_->WriteTable("npc", R"({"npcs": [{"id": "BAKER"}, {"id": "BAKER"}]})");
    GameData* data = Load(content_->path());
    ASSERT_TRUE(data->IsFailed());
    EXPECT_EQ(data->ItemDic().Count(), 2) << "tables before the broken one are in";
    // The first BAKER row is valid by itself, yet it must not remain: a table is filed whole or
    // not at all.
    EXPECT_EQ(data->NpcDic().Count(), 0) << "no half-filed table";
    EXPECT_EQ(data->QuestDic().Count(), 0);
}

TEST_F(GameDataTest, TwoAssetsOfOneNameAreALoadFailure) {
    content_->WriteRaw("art/item/fish.svg", TinySvg());
    // The folders differ, but pictures are filed under the bare name, so both files claim "fish".
    content_->WriteRaw("art/portrait/fish.svg", TinySvg());
    GameData* data = Load(content_->path());
    ASSERT_TRUE(data->IsFailed());
    EXPECT_NE(data->loadError().find("\"fish\" occurs twice"), std::string::npos) << data->loadError();
    // The asset lookups are built before the first table is read, so even the valid item table
    // stays empty.
    EXPECT_EQ(data->ItemDic().Count(), 0) << "no table is read after a failed asset lookup";
}

TEST_F(GameDataTest, ASystemTableWithoutTheSystemRowIsAFailureNotACrashLater) {
    content_->WriteTable("system", R"({"systems": [{"id": "OTHER"}]})");
    GameData* data = Load(content_->path());
    ASSERT_TRUE(data->IsFailed());
    EXPECT_NE(data->loadError().find("SYSTEM"), std::string::npos) << data->loadError();
}

TEST_F(GameDataTest, AFileUrlGivesTheSameTablesAsThePlainPath) {
    GameData* plain = Load(content_->path());
    ASSERT_TRUE(plain->IsReady()) << plain->loadError();
    // The counts are copied out because the next Load destroys the GameData that plain points to.
    const auto items = plain->ItemDic().Count();
    const auto npcs = plain->NpcDic().Count();

    GameData* fetched = Load("file://" + content_->path());
    ASSERT_TRUE(fetched->IsReady()) << fetched->loadError();
    EXPECT_EQ(fetched->ItemDic().Count(), items);
    EXPECT_EQ(fetched->NpcDic().Count(), npcs);
    EXPECT_EQ(fetched->GetSystem().totalDay, 10);

    // With no folder there, the first table asked for is item, and the message has to name that
    // address.
    GameData* missing = Load("file://" + content_->path() + "/nowhere");
    ASSERT_TRUE(missing->IsFailed());
    EXPECT_NE(missing->loadError().find("nowhere/item"), std::string::npos) << missing->loadError();
}

TEST_F(GameDataTest, AnHttpFolderIsFetchedWhileFramesGoOn) {
    alleypaw::testing::LoopbackServer server;
    ASSERT_TRUE(server.ok());
    for (const auto& [file, json] : game::testing::StarterTables()) {
        std::ifstream in(content_->root() / file, std::ios::binary);
        // The server hands out the enciphered bytes exactly as they lie on disk, so only the way
        // of fetching differs from the other tests.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the item table gets 100 as its third value. It is the slow first table that the
        // frame count below relies on.
        server.Set("/data/" + file, {200, bytes, file == "item" ? 100 : 0});
    }
    GameDataDef def;
    def.dataFolder = server.url("/data");
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->CreateObject("GameData")->AddComponent<GameData>(def);
    GameData* data = GameData::instance;
    int frames = 0;
    // This test has its own loop with a real-time deadline instead of using Load. Network answers
    // take real time, and 600 frames without a pause could be over before they arrive.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!data->IsReady() && !data->IsFailed() && std::chrono::steady_clock::now() < deadline) {
        runtime_->Frame(1.0 / 60);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(data->IsReady()) << data->loadError();
    EXPECT_GT(frames, 13) << "frames ran while the slow first table was on its way";
    // Thirteen requests for thirteen tables: each is fetched once, with no retry and no request
    // for assets.
    EXPECT_EQ(server.requests(), 13);
    EXPECT_EQ(data->GetSystem().totalDay, 10);
}

TEST_F(GameDataTest, ASecondGameDataGivesWayToTheFirst) {
    GameData* first = Load(content_->path());
    ASSERT_TRUE(first->IsReady());
    GameDataDef def;
    def.dataFolder = content_->path();
    runtime_->CreateObject("GameData2")->AddComponent<GameData>(def);
    // One frame is stepped so that the second object is gone from the runtime by the time it is
    // looked up.
    runtime_->Frame(1.0 / 60);
    EXPECT_EQ(GameData::instance, first);
    EXPECT_EQ(runtime_->FindRootObject("GameData2"), nullptr);
}

}  // namespace
}  // namespace game
