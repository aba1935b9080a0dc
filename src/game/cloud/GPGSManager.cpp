/*
 * Keeps the cloud copy of the saved state: it gathers the stored records into one enciphered blob
 * for upload, and on download checks such a blob and writes it back. The MEMBERS table drives
 * reading, encoding, decoding and writing, so the four agree on names, keys and order. A request
 * sets busy_, runs through the store's callbacks and ends in Finish, which clears busy_ and
 * reports to the window. Update separately counts the played time that goes with an upload.
 */
#include "game/cloud/GPGSManager.h"

#include <array>
#include <chrono>
#include <ctime>
#include <exception>
#include <functional>
#include <iostream>

#include "engine/cloud/SavedGames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/achievement/AchievementManager.h"
#include "game/cloud/SaveCloudUI.h"
#include "game/data/RunRecords.h"
#include "game/directory/NpcLikeItemADManager.h"
#include "game/ending/EndingManager.h"
#include "game/npc/NpcManager.h"
#include "game/player/Player.h"
#include "game/shell/CanvasManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/WorldCatLink.h"
#include "game/world/WorldManager.h"

namespace game {

namespace {

using Keys = SecureStore::Keys;
using Record = std::optional<nlohmann::json>;

// True when the record's owner reads it (its from_json accepts it).
template <class T>
bool Reads(const nlohmann::json& record) {
    // json's get throws when from_json meets a missing field or a wrong type, so the conversion is
    // run only for whether it throws and its value is dropped.
    try {
        (void)record.get<T>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The record whose owner this game does not build yet travels as it is.
bool AnyValue(const nlohmann::json& record) {
    return !record.is_null();
}

// One row ties together a record's name inside the copy, its key in the local store, its place in
// SaveData and the test Decode applies to it. The name is part of the copy's format: after a
// rename, Decode would skip the record in copies made earlier, and WriteRecords would then delete
// the local one as absent.
struct Member {
    const char* name;
    Keys key;
    Record GPGSManager::SaveData::*field;
    bool (*fits)(const nlohmann::json&);
};

// The aggregate's members, in its order.
const std::array<Member, 8> MEMBERS = {{
    {"worldManager", Keys::OBJECT_WORLD_DATA, &GPGSManager::SaveData::worldManager,
     &Reads<WorldManager::SaveData>},
    {"player", Keys::OBJECT_PLAYER_DATA, &GPGSManager::SaveData::player, &Reads<Player::SaveData>},
    {"npcManager", Keys::OBJECT_NPC_MANAGER_DATA, &GPGSManager::SaveData::npcManager,
     &Reads<NpcManager::SaveData>},
    {"endingManager", Keys::OBJECT_ENDING_DATA, &GPGSManager::SaveData::endingManager,
     &Reads<EndingManager::SaveData>},
    {"npcLIkeItemAdManager", Keys::OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA,
     &GPGSManager::SaveData::npcLIkeItemAdManager, &Reads<NpcLikeItemADManager::SaveData>},
    {"savePointUpgradeManager", Keys::OBJECT_SAVE_POINT_UPGRADE_DATA,
     &GPGSManager::SaveData::savePointUpgradeManager, &Reads<SavePointUpgradeManager::SaveData>},
    {"achievementManager", Keys::OBJECT_ACHIEVEMENT_DATA, &GPGSManager::SaveData::achievementManager,
     &Reads<AchievementManager::SaveData>},
    {"tutorialManager", Keys::OBJECT_TUTORIAL_DATA, &GPGSManager::SaveData::tutorialManager, &AnyValue},
}};

// False also when there is no store or the key has no hashed name, so UploadData then skips the
// managers that depend on this test.
bool Stored(Keys key) {
    const engine::PreferenceStore* store = SecureStore::Store();
    const std::string where = SecureStore::HashedName(key);
    return store && !where.empty() && store->HasKey(where);
}

// Looked up anew on each use and null while no CanvasManager stands, so callers test it every time
// and a request can run without a window.
SaveCloudUI* Window() {
    return CanvasManager::instance ? CanvasManager::instance->saveCloudUI : nullptr;
}

}  // namespace

// The returned lambda owns its copy of setUp, so the prefab can be used long after this call.
// Without a parent the object is made in the current runtime.
engine::Prefab GPGSManager::Template(std::function<void(GPGSManager&)> setUp) {
    return [setUp = std::move(setUp)](engine::GameObject* parent) -> engine::GameObject* {
        engine::Runtime& runtime = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = runtime.CreateObject("GPGSManager", parent);
        auto* manager = root->AddComponent<GPGSManager>();
        if (setUp) setUp(*manager);
        return root;
    };
}

void GPGSManager::AwakeInstance() {
    if (SaveCloudUI* window = Window()) window->UpdateStatusText("");
    // "where" stays empty until the first request, because store_ is filled by Init and not here.
    AddStateMember("gpgs", [this] {
        return nlohmann::json{{"busy", busy_},
                              {"where", store_ ? store_->where() : std::string()},
                              {"playedTimeMs", PlayedTimeMs()},
                              {"lastError", lastError}};
    });
}

// Saves the whole seconds counted since the last periodic write; a remainder below one second is
// lost with the object.
void GPGSManager::OnDestroyInstance() {
    StorePlayedTime();
}

// --- played time ------------------------------------------------------------------------------------

void GPGSManager::Update() {
    // Real time, while a run's clock runs: a paused day, a window over the town or the title is not play.
    const WorldManager* world = WorldManager::instance;
    // Frames while the day's clock stands still add to neither counter, so the write interval is
    // measured in played time as well.
    if (!world || !world->isDecTime) return;
    // Unscaled, so a changed time scale neither stretches nor shrinks the played time.
    const double dt = engine::Time::unscaledDeltaTime();
    unstoredSeconds_ += dt;
    sinceWrite_ += dt;
    if (sinceWrite_ >= PLAYED_TIME_WRITE_SECONDS) StorePlayedTime();
}

void GPGSManager::StorePlayedTime() {
    // Reset before the early return and whatever the write's outcome, so after a failure the next
    // periodic try comes a full interval later and not on every frame.
    sinceWrite_ = 0;
    const int whole = static_cast<int>(unstoredSeconds_);
    if (whole <= 0 || !SecureStore::Store()) return;
    const int stored = SecureStore::GetNonSecInt(Keys::INT_PLAYED_SECONDS, 0);
    // Only what was really written is taken off, so a failed write loses nothing and the fraction
    // carries over: with 60.4 s pending, 60 go to the store and 0.4 stay.
    if (SecureStore::SetNonSecInt(Keys::INT_PLAYED_SECONDS, stored + whole).ok()) unstoredSeconds_ -= whole;
}

// Adds the pending part to the stored one, so the result does not depend on when the last write
// happened: 120 s stored and 3.25 s pending give 123250.
int64_t GPGSManager::PlayedTimeMs() const {
    // Held in 64 bits so that the multiplication by 1000 below cannot overflow for a large number
    // of seconds.
    const int64_t stored = SecureStore::Store() ? SecureStore::GetNonSecInt(Keys::INT_PLAYED_SECONDS, 0) : 0;
    return stored * 1000 + static_cast<int64_t>(unstoredSeconds_ * 1000);
}

std::string GPGSManager::Description() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The reentrant form fills our own tm instead of the buffer shared by all callers of
    // localtime.
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%c", &local);
    return std::string("Saved game at ") + text;
}

// --- the aggregate ----------------------------------------------------------------------------------

GPGSManager::SaveData GPGSManager::ReadRecords() {
    // Read from the store and not from the managers, so a record travels even when its manager
    // does not stand at the moment.
    SaveData data;
    for (const Member& m : MEMBERS) data.*m.field = SecureStore::GetObject(m.key);
    return data;
}

engine::Bytes GPGSManager::Encode(const SaveData& data) {
    // Ordered, so the bytes keep the members in the aggregate's order on every machine.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // An absent record gets no entry at all, not a null. Going through text turns the record into
    // the ordered type; its own keys keep the order in which dump wrote them. With no record
    // present the text is "{}", which Decode refuses.
    for (const Member& m : MEMBERS)
        if (const Record& record = data.*m.field)
            object[m.name] = nlohmann::ordered_json::parse(record->dump());
    const std::string text = object.dump();
    engine::CryptoResult<engine::Bytes> cipher =
        SecureStore::Encrypt(engine::ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // The text is at least "{}", so empty bytes can only mean that enciphering failed; UploadData
    // relies on this.
    return cipher ? std::move(cipher).value() : engine::Bytes{};
}

// Nothing is written here: the caller gets either a complete, checked set or nullopt, so one bad
// record refuses the whole copy before the store is touched.
std::optional<GPGSManager::SaveData> GPGSManager::Decode(engine::ByteView bytes, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<SaveData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("the saved game is empty");
    engine::CryptoResult<engine::Bytes> plain = SecureStore::Decrypt(bytes);
    if (!plain) return fail("the saved game does not decipher");
    // With exceptions switched off, bad JSON yields a discarded value, which is not an object and
    // so fails the next test together with arrays and plain values.
    const nlohmann::json object =
        nlohmann::json::parse(plain.value().begin(), plain.value().end(), nullptr, false);
    if (!object.is_object()) return fail("the saved game is not a record set");
    SaveData data;
    bool any = false;
    for (const Member& m : MEMBERS) {
        auto at = object.find(m.name);
        // A null counts as absent, like a missing name. Names in the copy that MEMBERS does not
        // list are never looked at.
        if (at == object.end() || at->is_null()) continue;
        if (!m.fits(*at)) return fail(std::string(m.name) + ": not a record its owner reads");
        data.*m.field = *at;
        any = true;
    }
    // A set without records must not pass: WriteRecords would take each absent member as a removal
    // and empty the store's eight records.
    if (!any) return fail("the saved game holds no record");
    return data;
}

// Works in four steps: remember the old texts, write or delete each record, check the run's
// records together, flush. A failure in the first step returns before any change; later ones call
// restore first.
std::string GPGSManager::WriteRecords(const SaveData& data) {
    engine::PreferenceStore* store = SecureStore::Store();
    if (!store) return "no saved-state store";
    // The stored text of each record as it was, to put back on any failure.
    std::array<std::optional<std::string>, MEMBERS.size()> before;
    for (size_t i = 0; i < MEMBERS.size(); ++i) {
        const std::string where = SecureStore::HashedName(MEMBERS[i].key);
        if (where.empty()) return "the cipher has no settings";
        // The raw stored text is kept, not the decoded object, so restoring needs no cipher and
        // gives back exactly the same value. An empty slot means the key did not exist.
        if (store->HasKey(where)) before[i] = store->GetString(where, "");
    }
    // Covers all the members, including those not yet written when the failure came; for them it
    // sets the same text again or deletes a key that is not there.
    auto restore = [&] {
        for (size_t i = 0; i < MEMBERS.size(); ++i) {
            const std::string where = SecureStore::HashedName(MEMBERS[i].key);
            if (before[i])
                store->SetString(where, *before[i]);
            else
                store->DeleteKey(where);
        }
    };
    for (const Member& m : MEMBERS) {
        const Record& record = data.*m.field;
        engine::StoreStatus status =
            record ? SecureStore::SetObject(m.key, *record) : SecureStore::DeleteKey(m.key);
        if (!status.ok()) {
            restore();
            return status.error;
        }
    }
    // The run's records read as one: a day past the last, a character the tables do not know.
    if (const std::vector<Keys> damaged = RunRecords::Damaged(); !damaged.empty()) {
        restore();
        return std::string(SecureStore::KeyName(damaged.front())) + ": out of range for this game's tables";
    }
    // One flush after all the writes and checks, so no Save is asked for on a half-replaced set.
    if (engine::StoreStatus saved = SecureStore::Save(); !saved.ok()) {
        restore();
        return saved.error;
    }
    return "";
}

// --- requests ---------------------------------------------------------------------------------------

engine::SavedGames* GPGSManager::Init() {
    // The lookup is made once and its answer kept, a null one included.
    if (!isInit) {
        isInit = true;
        store_ = runtime().GetSystem<engine::SavedGames>();
    }
    return store_;
}

// The single end of both requests. The status is a text key, localised here because
// UpdateStatusText shows its argument as it is; the error goes to the log and lastError, and an
// empty one means success and clears the previous reason.
void GPGSManager::Finish(const char* status, const std::string& error) {
    busy_ = false;
    lastError = error;
    if (!error.empty()) std::cerr << "alleypaw: cloud copy: " << error << "\n";
    if (SaveCloudUI* window = Window()) {
        window->SetActiveLoadingPanel(false);
        window->UpdateStatusText(SaveCloudUI::Localized(status));
    }
}

void GPGSManager::UploadData() {
    if (busy_) return;
    // Set before anything can fail, so from here on each way out has to go through Finish;
    // otherwise the panel would stay up and later requests would be ignored.
    busy_ = true;
    if (SaveCloudUI* window = Window()) window->SetActiveLoadingPanel(true);
    engine::SavedGames* store = Init();
    if (!store) return Finish(UPLOAD_FAIL, "no cloud store in this run");
    store->Open(fileName,
                engine::Guarded(this, [this](const engine::SavedGamesResult& opened, engine::SavedGame game) {
                    if (!opened.ok()) return Finish(UPLOAD_FAIL, opened.error);
                    // The live state first, for the records that exist: a record that is absent stays absent.
                    WorldManager* world = WorldManager::instance;
                    if (world && Stored(Keys::OBJECT_WORLD_DATA)) world->Save();
                    if (world && world->Player() && Stored(Keys::OBJECT_PLAYER_DATA)) world->Player()->Save();
                    if (NpcManager::instance && Stored(Keys::OBJECT_NPC_MANAGER_DATA))
                        NpcManager::instance->Save();
                    if (EndingManager::instance && Stored(Keys::OBJECT_ENDING_DATA))
                        EndingManager::instance->Save();
                    // The liked-item flags are written only here, defaults included.
                    if (NpcLikeItemADManager::instance) NpcLikeItemADManager::instance->Save();
                    if (SavePointUpgradeManager::instance && Stored(Keys::OBJECT_SAVE_POINT_UPGRADE_DATA))
                        SavePointUpgradeManager::instance->Save();
                    if (AchievementManager::instance && Stored(Keys::OBJECT_ACHIEVEMENT_DATA))
                        AchievementManager::instance->Save();
                    if (TutorialManager::instance && Stored(Keys::OBJECT_TUTORIAL_DATA))
                        TutorialManager::instance->Save();
                    // The played time is not one of the MEMBERS: it travels beside the bytes in
                    // the update, and a download leaves this device's own count alone.
                    StorePlayedTime();
                    // Must follow the saves above, since it reads what they have just put into the
                    // store.
                    const SaveData data = ReadRecords();
                    engine::Bytes bytes = Encode(data);
                    if (bytes.empty()) return Finish(UPLOAD_FAIL, "the saved state could not be enciphered");
                    engine::SavedGameUpdate update{Description(), PlayedTimeMs()};
                    store_->Commit(game, std::move(bytes), update,
                                   engine::Guarded(this, [this](const engine::SavedGamesResult& r) {
                                       // A conflict has its own status line, so it is picked out
                                       // before the choice between success and failure.
                                       if (r.status == engine::SavedGamesStatus::Conflict)
                                           return Finish(UPLOAD_CONFLICT, r.error);
                                       Finish(r.ok() ? UPLOAD_SUCCESS : UPLOAD_FAIL, r.error);
                                   }));
                }));
}

// Runs open, read, decode, write and reload in turn, and a failure at one step ends the request
// there. Up to WriteRecords the saved state is untouched.
void GPGSManager::DownloadData() {
    if (busy_) return;
    busy_ = true;
    if (SaveCloudUI* window = Window()) window->SetActiveLoadingPanel(true);
    engine::SavedGames* store = Init();
    if (!store) return Finish(DOWNLOAD_FAIL, "no cloud store in this run");
    store->Open(fileName,
                engine::Guarded(this, [this](const engine::SavedGamesResult& opened, engine::SavedGame game) {
                    if (!opened.ok()) return Finish(DOWNLOAD_FAIL, opened.error);
                    // A note on a game that does not exist is how the store reports damaged
                    // copies. Without a note the request goes on to the read, whose status or
                    // bytes decide.
                    if (!game.exists && !game.note.empty()) return Finish(DOWNLOAD_DAMAGED, game.note);
                    store_->Read(
                        game,
                        engine::Guarded(this, [this](const engine::SavedGamesResult& r, engine::Bytes bytes) {
                            if (!r.ok()) return Finish(DOWNLOAD_FAIL, r.error);
                            // The window was closed meanwhile: a run may have begun, and must not be replaced
                            // under it.
                            if (SaveCloudUI* window = Window(); window && !window->IsShown())
                                return Finish(DOWNLOAD_DISCARDED,
                                              "the download ended after the window was closed; discarded");
                            std::string why;
                            std::optional<SaveData> data = Decode(bytes, &why);
                            if (!data) return Finish(DOWNLOAD_FAIL, why);
                            if (std::string error = WriteRecords(*data); !error.empty())
                                return Finish(DOWNLOAD_FAIL, error);
                            // Follows the write in the same callback, so no manager can save its
                            // old live state over the downloaded records in between.
                            // recordsReloaded comes after it because its listeners look at the new
                            // records.
                            ReloadManagers();
                            RunCallback(recordsReloaded);
                            Finish(DOWNLOAD_SUCCESS, "");
                        }));
                }));
}

// Achievements come last, unlike in MEMBERS, so that their two checks run when the other managers
// have already re-read their records.
void GPGSManager::ReloadManagers() {
    if (WorldManager* world = WorldManager::instance) {
        world->LoadSaveData();
        // Either the cat link or the player itself loads, never both; the link is preferred when
        // it is set.
        if (world->links.cat)
            world->links.cat->LoadSaveData();
        else if (world->Player())
            world->Player()->LoadSaveData();
    }
    if (NpcManager::instance) NpcManager::instance->LoadSaveData();
    if (EndingManager::instance) EndingManager::instance->LoadSaveData();
    if (NpcLikeItemADManager::instance) NpcLikeItemADManager::instance->LoadSaveData();
    if (SavePointUpgradeManager::instance) SavePointUpgradeManager::instance->LoadSaveData();
    if (TutorialManager::instance) TutorialManager::instance->LoadSaveData();
    if (AchievementManager* achievements = AchievementManager::instance) {
        achievements->LoadSaveData();
        achievements->CheckAchievementAllQuest();
        achievements->CheckAchievementAllSavePoint();
    }
}

}  // namespace game
