#pragma once
// The game's cloud copy: the whole saved state (every manager's record) as one saved game,
// "save_file", in the run's SavedGames store (the folder or the WebDAV server the player chose).
// Upload brings the live managers' records up to date, reads them back in the order of SaveData,
// serialises and enciphers them and commits the bytes; download deciphers, checks and writes the
// records back as one, flushes, then has every manager that stands re-read its own. Each step answers
// on the main loop; the cloud window (SaveCloudUI) shows the loading panel meanwhile and the outcome
// as its status line.
//
// What a copy carries, and what a download accepts:
//   - an absent record travels as absent, so an upload right after an ending (the run's records gone)
//     never plants a default cat that would skip the next start's intro;
//   - bytes that do not decipher, do not parse, carry no record at all, or hold a record its owner
//     cannot read, fail the download and change nothing;
//   - a copy the store finds damaged (its header, length or digest) is refused as damaged, with the
//     store's note in lastError, and changes nothing;
//   - a download that ends after the window was closed is discarded (a run may have begun meanwhile),
//     and the window says so when it opens again;
//   - the played time sent is the real time played on this device (INT_PLAYED_SECONDS, grown here
//     while the day's clock runs), so the store's conflict rule, the longer played time wins, compares
//     real play.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/crypto/Bytes.h"
#include "game/core/SingleInstance.h"
#include "game/data/SecureStore.h"
#include "game/shell/Callback.h"

namespace engine {
class SavedGames;
}

namespace game {

class GPGSManager : public SingleInstance<GPGSManager, Survival::Always> {
  public:
    static constexpr const char* fileName = "save_file";
    static constexpr const char* UPLOAD_SUCCESS = "SAVE_CLOUD_UI_UPLOAD_SUCCESS";
    static constexpr const char* UPLOAD_FAIL = "SAVE_CLOUD_UI_UPLOAD_FAIL";
    static constexpr const char* UPLOAD_CONFLICT = "SAVE_CLOUD_UI_UPLOAD_CONFLICT";
    static constexpr const char* DOWNLOAD_SUCCESS = "SAVE_CLOUD_UI_DOWNLOAD_SUCCESS";
    static constexpr const char* DOWNLOAD_FAIL = "SAVE_CLOUD_UI_DOWNLOAD_FAIL";
    static constexpr const char* DOWNLOAD_DISCARDED = "SAVE_CLOUD_UI_DOWNLOAD_DISCARDED";
    // The store holds only damaged copies: trying again later would not help, so the player is told.
    static constexpr const char* DOWNLOAD_DAMAGED = "SAVE_CLOUD_UI_DOWNLOAD_DAMAGED";
    // How often the played time is written while it grows, in seconds; also on upload and at the end.
    static constexpr int PLAYED_TIME_WRITE_SECONDS = 60;

    // The aggregate, members in the order they are read and written; each a stored record as its
    // owner wrote it (the owner's SaveData as JSON), or nothing when the store holds none.
    struct SaveData {
        std::optional<nlohmann::json> worldManager;
        std::optional<nlohmann::json> player;
        std::optional<nlohmann::json> npcManager;
        std::optional<nlohmann::json> endingManager;
        std::optional<nlohmann::json> npcLIkeItemAdManager;
        std::optional<nlohmann::json> savePointUpgradeManager;
        std::optional<nlohmann::json> achievementManager;
        std::optional<nlohmann::json> tutorialManager;
    };

    // `setUp` (may be empty) fills the members below before Awake.
    static engine::Prefab Template(std::function<void(GPGSManager&)> setUp = {});

    // Run after a download has had every manager re-read its record, for what depends on those
    // records without being one of them (the title's hidden story button); may be empty.
    Callback recordsReloaded;

    // Starts a request (the window's buttons). One at a time: a second one while one runs is ignored.
    void UploadData();
    void DownloadData();
    bool busy() const { return busy_; }

    // The store's records now, and the saved game's bytes for them: the aggregate as JSON in member
    // order, enciphered (SecureStore::Encrypt on bytes). Empty bytes when the cipher has no settings.
    static SaveData ReadRecords();
    static engine::Bytes Encode(const SaveData& data);
    // The aggregate back, or nullopt with `why` (does not decipher, not JSON, no record, a record its
    // owner cannot read).
    static std::optional<SaveData> Decode(engine::ByteView bytes, std::string* why);
    // Every record of `data` written in place of the store's (an absent member removes the record),
    // then flushed; on any failure the store is put back as it was. Empty on success, else why.
    static std::string WriteRecords(const SaveData& data);

    // Real milliseconds played, stored and not yet stored.
    int64_t PlayedTimeMs() const;
    // "Saved game at " and the local date and time.
    static std::string Description();

    bool isInit = false;  // the store was looked up for this run
    // Why the last request failed, for the log and the driver; never holds a password.
    std::string lastError;
    // Adds the whole seconds played since the last write to the stored played time. Also the app's
    // last step before it exits without destroying the managers.
    void StorePlayedTime();

  protected:
    void AwakeInstance() override;      // clears the window's status; driver member "gpgs"
    void OnDestroyInstance() override;  // writes the played time
    void Update() override;

  private:
    engine::SavedGames* Init();
    // Status line and loading panel of the cloud window, when there is one.
    void Finish(const char* status, const std::string& error);
    // Every manager that stands re-reads its record, in the aggregate's order.
    void ReloadManagers();

    bool busy_ = false;
    double unstoredSeconds_ = 0;  // played but not yet in INT_PLAYED_SECONDS
    double sinceWrite_ = 0;
    engine::SavedGames* store_ = nullptr;
};

}  // namespace game
