// The cloud copy as a download reads it: the saved-game file (header, lengths, digest), the cipher
// envelope of its payload and the aggregate of records inside, then the write of those records into
// the store. The input is taken three ways, so every layer sees every shape: as the whole file, as
// the payload alone, and as the aggregate's JSON text, enciphered and framed the way an upload frames
// it. A download the decoder accepts must land whole; one the store refuses must leave it as it was.
#include <cstring>
#include <memory>

#include "FuzzTarget.h"
#include "engine/cloud/SavedGameFile.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "game/cloud/GPGSManager.h"
#include "game/data/SecureStore.h"

namespace {

using game::GPGSManager;

bool SetUp() {
    game::CipherConfig config;
    config.keyNamePassPhrase = "fuzz-key-names";
    config.cipherPassPhrase = "fuzz-cipher";
    std::memcpy(config.salt.data(), "saltsalt", config.salt.size());
    return game::SecureStore::Configure(config).empty();
}

// A fresh store per input, holding a run of its own, so that every input starts alike and a refused
// download has something to leave untouched.
void FreshStore() {
    game::SecureStore::Attach(std::make_unique<engine::MemoryPreferenceStore>());
    static const nlohmann::json world = nlohmann::json::parse(
        R"({"day": 2, "rainyDays": [5, 4, 8], "specialItemList": [], "waitTime": "2026-12-25T15:45:09Z"})");
    game::SecureStore::SetObject(game::SecureStore::Keys::OBJECT_WORLD_DATA, world);
}

// What a download does with the payload: decode, then write every record in place of the store's.
void Download(engine::ByteView payload) {
    std::string why;
    const std::optional<GPGSManager::SaveData> data = GPGSManager::Decode(payload, &why);
    if (!data) {
        if (why.empty()) __builtin_trap();  // a refusal always says why
        return;
    }
    const GPGSManager::SaveData before = GPGSManager::ReadRecords();
    const bool written = GPGSManager::WriteRecords(*data).empty();
    const GPGSManager::SaveData after = GPGSManager::ReadRecords();
    const GPGSManager::SaveData& expected = written ? *data : before;
    // Whole or not at all: no member of the store may differ from the copy (or from before, when refused).
    if (after.worldManager != expected.worldManager || after.player != expected.player ||
        after.npcManager != expected.npcManager || after.endingManager != expected.endingManager ||
        after.npcLIkeItemAdManager != expected.npcLIkeItemAdManager ||
        after.savePointUpgradeManager != expected.savePointUpgradeManager ||
        after.achievementManager != expected.achievementManager ||
        after.tutorialManager != expected.tutorialManager)
        __builtin_trap();
}

void ReadFile(engine::ByteView bytes) {
    std::string why;
    const std::optional<engine::SavedGameFile> file = engine::SavedGameFile::Decode(bytes, &why);
    if (!file) {
        if (why.empty()) __builtin_trap();
        return;
    }
    // What was read writes back to the very same bytes: the reader takes nothing the writer would not make.
    if (!file->CheckForWrite().empty() || file->Encode() != engine::Bytes(bytes.begin(), bytes.end()))
        __builtin_trap();
    Download(file->payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    if (!ready) __builtin_trap();
    const engine::ByteView input(data, size);
    FreshStore();
    ReadFile(input);
    FreshStore();
    Download(input);
    // The input as the aggregate's text, sealed and framed as an upload makes it.
    engine::CryptoResult<engine::Bytes> sealed = game::SecureStore::Encrypt(input);
    if (!sealed) return 0;
    engine::SavedGameFile file;
    file.name = GPGSManager::fileName;
    file.metadata.description = "fuzz";
    file.metadata.playedTimeMs = static_cast<int64_t>(size) * 1000;
    file.payload = std::move(sealed).value();
    FreshStore();
    if (file.CheckForWrite().empty()) ReadFile(file.Encode());
    return 0;
}
