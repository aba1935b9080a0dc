// The cloud copy as the game makes it, headless: the shell with the cloud window, the cipher as
// shipped, a saved-state store file per "device", and the folder store in a temporary folder (or a
// stand-in store that answers what a test needs). The managers themselves are not built: their
// records in the store are what travels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/cloud/FolderSavedGames.h"
#include "engine/cloud/SavedGameFile.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementManager.h"
#include "game/cloud/GPGSManager.h"
#include "game/cloud/SaveCloudUI.h"
#include "game/data/SecureStore.h"
#include "game/directory/NpcLikeItemADManager.h"
#include "game/ending/EndingManager.h"
#include "game/npc/NpcManager.h"
#include "game/player/PlayerSaveData.h"
#include "game/shell/CanvasManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Keys = SecureStore::Keys;

constexpr double kFrame = 1.0 / 60;

const Keys RECORD_KEYS[] = {Keys::OBJECT_WORLD_DATA,
                            Keys::OBJECT_PLAYER_DATA,
                            Keys::OBJECT_NPC_MANAGER_DATA,
                            Keys::OBJECT_ENDING_DATA,
                            Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA,
                            Keys::OBJECT_SAVE_POINT_UPGRADE_DATA,
                            Keys::OBJECT_ACHIEVEMENT_DATA,
                            Keys::OBJECT_TUTORIAL_DATA};

// A store whose commits always meet a rival's longer copy.
class RivalSavedGames : public engine::SavedGames {
  public:
    std::string where() const override { return "rival"; }

  protected:
    std::unique_ptr<Task> StartOpen(const std::string& name, OpenDone done) override {
        return Answered([name, done] {
            engine::SavedGame game;
            game.name = name;
            done({}, game);
        });
    }
    std::unique_ptr<Task> StartCommit(const engine::SavedGame&, engine::SavedGameFile,
                                      CommitDone done) override {
        return Answered([done] {
            done({engine::SavedGamesStatus::Conflict, "a copy played longer was kept"});
        });
    }
};

class GPGSManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("alleypaw-gpgs-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_SOURCE_DIR) + "/config/cipher.json"), "");
        UseDevice("a");
    }
    void TearDown() override {
        runtime.reset();
        SecureStore::Reset();
        fs::remove_all(dir);
    }

    // The store file of device `name`, opened in place of the last one.
    void UseDevice(const std::string& name) {
        SecureStore::Close();
        ASSERT_EQ(SecureStore::Open((dir / (name + ".sqlite")).string()), "");
    }

    void Start(std::unique_ptr<engine::SavedGames> store = nullptr) {
        runtime = std::make_unique<engine::Runtime>();
        runtime->AddSystem<engine::Input>();
        runtime->AddSystem<engine::Automation>();
        if (!store) store = std::make_unique<engine::FolderSavedGames>((dir / "cloud").string());
        runtime->AddSystemAs<engine::SavedGames>(std::move(store));
        std::string error;
        ASSERT_NE(CanvasManager::Create(*runtime, CanvasManagerDef{}, &error), nullptr) << error;
        runtime->Instantiate(GPGSManager::Template());
        runtime->Frame(kFrame);
        ASSERT_NE(GPGSManager::instance, nullptr);
        window()->Show();
    }
    SaveCloudUI* window() const { return CanvasManager::instance->saveCloudUI; }
    std::string status() const { return window()->statusText->text(); }

    // Steps until the request has ended.
    void Settle() {
        for (int i = 0; i < 2000 && GPGSManager::instance->busy(); ++i) {
            runtime->Frame(kFrame);
            if (GPGSManager::instance->busy()) usleep(1000);
        }
        ASSERT_FALSE(GPGSManager::instance->busy());
    }
    void Upload() {
        GPGSManager::instance->UploadData();
        Settle();
    }
    void Download() {
        GPGSManager::instance->DownloadData();
        Settle();
    }

    // A run on day `day` with `ending` reached, each record as its owner writes it, so the download's
    // checks see the real shapes. No tutorial record: an absent record must travel as absent.
    static void WriteRun(int day, const std::string& ending) {
        WorldManager::SaveData world;
        world.day = day;
        world.rainyDays = {2, 5};
        PlayerSaveData cat;
        cat.life = 80;
        cat.questList = {"QUEST_" + std::to_string(day)};
        SavePointUpgradeManager::SaveData upgrades;
        upgrades.upgradeLevel = day;
        const std::pair<Keys, nlohmann::json> records[] = {
            {Keys::OBJECT_WORLD_DATA, world},
            {Keys::OBJECT_PLAYER_DATA, cat},
            {Keys::OBJECT_NPC_MANAGER_DATA, NpcManager::SaveData{}},
            {Keys::OBJECT_ENDING_DATA, EndingManager::SaveData{{ending}}},
            {Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA,
             NpcLikeItemADManager::SaveData{{{"NPC_" + std::to_string(day), {{"FISH", false}}}}}},
            {Keys::OBJECT_SAVE_POINT_UPGRADE_DATA, upgrades},
            {Keys::OBJECT_ACHIEVEMENT_DATA, AchievementManager::SaveData{}},
        };
        for (const auto& [key, record] : records) ASSERT_TRUE(SecureStore::SetObject(key, record).ok());
        ASSERT_TRUE(SecureStore::Save().ok());
    }

    static std::map<Keys, nlohmann::json> Records() {
        std::map<Keys, nlohmann::json> out;
        for (Keys key : RECORD_KEYS)
            if (auto record = SecureStore::GetObject(key)) out[key] = *record;
        return out;
    }
    // Every raw entry of the store, to see that nothing at all changed.
    static std::map<std::string, std::string> Raw() {
        std::map<std::string, std::string> out;
        engine::PreferenceStore* store = SecureStore::Store();
        for (const std::string& key : store->Keys()) out[key] = store->GetString(key, "");
        return out;
    }

    fs::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(GPGSManagerTest, AnUploadFromOneDeviceIsWhatADownloadOnAnotherRestores) {
    WriteRun(3, "ENDING_1");
    ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_PLAYED_SECONDS, 4000).ok());
    const auto uploaded = Records();
    Start();
    EXPECT_NE(window()->whereText->text().find((dir / "cloud").string()), std::string::npos)
        << "the window says where the copy is kept: " << window()->whereText->text();
    Upload();
    EXPECT_EQ(status(), GPGSManager::UPLOAD_SUCCESS) << GPGSManager::instance->lastError;
    EXPECT_EQ(Records(), uploaded) << "the upload writes no record that was absent";

    // The copy's metadata: the real time played on the uploading device, and the description.
    std::string error;
    auto file = engine::SavedGameFile::Decode(
        [&] {
            std::ifstream in(dir / "cloud" / "save_file.save", std::ios::binary);
            return engine::Bytes(std::istreambuf_iterator<char>(in), {});
        }(),
        &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->metadata.playedTimeMs, 4000 * 1000);
    EXPECT_EQ(file->metadata.description.rfind("Saved game at ", 0), 0u);

    // Another device, further on in a run of its own, with a tutorial record the copy does not have.
    UseDevice("b");
    WriteRun(7, "ENDING_2");
    ASSERT_TRUE(SecureStore::SetObject(Keys::OBJECT_TUTORIAL_DATA, {{"done", true}}).ok());
    Download();
    EXPECT_EQ(status(), GPGSManager::DOWNLOAD_SUCCESS) << GPGSManager::instance->lastError;
    EXPECT_EQ(Records(), uploaded);
    // Flushed before success was reported: a fresh open of the file reads the same.
    UseDevice("b");
    EXPECT_EQ(Records(), uploaded);
}

TEST_F(GPGSManagerTest, TheLongerPlayedCopyWins) {
    // On a commit: a rival's longer copy came in between, and the window says it was kept.
    WriteRun(2, "ENDING_1");
    Start(std::make_unique<RivalSavedGames>());
    Upload();
    EXPECT_EQ(status(), GPGSManager::UPLOAD_CONFLICT);
}

TEST_F(GPGSManagerTest, TheLongerPlayedOfTwoSyncedCopiesIsTheOneDownloaded) {
    // Two devices uploaded into one synced folder; the sync client kept the second as a conflict copy.
    WriteRun(2, "ENDING_1");
    ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_PLAYED_SECONDS, 100).ok());
    Start();
    Upload();
    ASSERT_EQ(status(), GPGSManager::UPLOAD_SUCCESS) << GPGSManager::instance->lastError;
    const fs::path copy = dir / "cloud" / "save_file.save";
    fs::rename(copy, dir / "cloud" / "short.keep");

    UseDevice("b");
    WriteRun(5, "ENDING_2");
    ASSERT_TRUE(SecureStore::SetNonSecInt(Keys::INT_PLAYED_SECONDS, 900).ok());
    const auto longer = Records();
    Upload();
    ASSERT_EQ(status(), GPGSManager::UPLOAD_SUCCESS) << GPGSManager::instance->lastError;
    fs::rename(copy, dir / "cloud" / "save_file (conflicted copy).save");
    fs::rename(dir / "cloud" / "short.keep", copy);

    UseDevice("c");
    Download();
    EXPECT_EQ(status(), GPGSManager::DOWNLOAD_SUCCESS) << GPGSManager::instance->lastError;
    EXPECT_EQ(Records(), longer);
}

TEST_F(GPGSManagerTest, ADamagedDownloadLeavesTheLocalStateUntouched) {
    auto enciphered = [](const std::string& text) {
        return SecureStore::Encrypt(
                   engine::ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
            .value();
    };
    const struct {
        const char* what;
        engine::Bytes payload;
    } cases[] = {
        {"bytes that do not decipher", engine::Bytes(48, 0x5a)},
        {"not JSON", enciphered("{\"worldManager\": ")},
        {"not an object", enciphered("[1, 2]")},
        {"no record at all", enciphered("{\"somethingElse\": 1}")},
        {"a record its owner cannot read", enciphered(R"({"worldManager": {"day": "three"}})")},
        {"a cat record of another kind", enciphered(R"({"player": {"life": "full"}})")},
    };
    WriteRun(4, "ENDING_1");
    const auto before = Raw();
    Start();
    engine::FolderSavedGames rogue((dir / "cloud").string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool committed = false;
        rogue.Open(GPGSManager::fileName,
                   [&](const engine::SavedGamesResult& opened, engine::SavedGame game) {
                       ASSERT_TRUE(opened.ok()) << opened.error;
                       rogue.Commit(game, c.payload, {"rogue", 1}, [&](const engine::SavedGamesResult& r) {
                           ASSERT_TRUE(r.ok()) << r.error;
                           committed = true;
                       });
                   });
        for (int i = 0; i < 2000 && !committed; ++i, usleep(1000)) rogue.Poll();
        ASSERT_TRUE(committed);
        Download();
        EXPECT_EQ(status(), GPGSManager::DOWNLOAD_FAIL);
        EXPECT_EQ(Raw(), before);
    }
    // A file the store itself refuses (here a byte flipped in the payload, so the digest fails) is
    // named as damaged, not as a failure to try again.
    const fs::path file = dir / "cloud" / (std::string(GPGSManager::fileName) + ".save");
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(bytes.empty());
    bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    Download();
    EXPECT_EQ(status(), GPGSManager::DOWNLOAD_DAMAGED);
    EXPECT_NE(GPGSManager::instance->lastError.find("digest"), std::string::npos)
        << GPGSManager::instance->lastError;
    EXPECT_EQ(Raw(), before);
    // Nothing uploaded under the name at all is a failure too.
    fs::remove_all(dir / "cloud");
    Download();
    EXPECT_EQ(status(), GPGSManager::DOWNLOAD_FAIL);
    EXPECT_EQ(Raw(), before);
}

TEST_F(GPGSManagerTest, ADownloadEndingAfterTheWindowClosedIsDiscarded) {
    WriteRun(2, "ENDING_1");
    Start();
    Upload();
    UseDevice("b");
    WriteRun(6, "ENDING_2");
    const auto before = Raw();
    GPGSManager::instance->DownloadData();
    EXPECT_TRUE(window()->loadingPanel->activeSelf());
    window()->OnExitButton();  // the back key's handler
    Settle();
    EXPECT_EQ(Raw(), before);
    EXPECT_FALSE(window()->loadingPanel->activeSelf());
    window()->Show();
    EXPECT_EQ(status(), GPGSManager::DOWNLOAD_DISCARDED);
}

}  // namespace
}  // namespace game
