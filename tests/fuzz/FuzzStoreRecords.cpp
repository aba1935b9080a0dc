// The saved records as a launch reads them back: each of the five kinds of record, from a store value
// that is the input itself (as a damaged or altered file would hold it) and from the input taken as the
// record's JSON, sealed the way the game seals it, so that the record readers see every shape.
#include <cstring>
#include <memory>

#include "FuzzTarget.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "game/achievement/AchievementManager.h"
#include "game/data/SecureStore.h"
#include "game/npc/NpcManager.h"
#include "game/player/PlayerSaveData.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/WorldManager.h"

namespace {

using Keys = game::SecureStore::Keys;

template <class T>
void ReadBack(Keys key, std::string_view stored, const nlohmann::json* record) {
    game::SecureStore::Store()->SetString(game::SecureStore::HashedName(key), stored);
    (void)game::SecureStore::GetObject<T>(key);
    if (record) {
        game::SecureStore::SetObject(key, *record);
        (void)game::SecureStore::GetObject<T>(key);
    }
}

bool SetUp() {
    game::CipherConfig config;
    config.keyNamePassPhrase = "fuzz-key-names";
    config.cipherPassPhrase = "fuzz-cipher";
    std::memcpy(config.salt.data(), "saltsalt", config.salt.size());
    if (!game::SecureStore::Configure(config).empty()) return false;
    game::SecureStore::Attach(std::make_unique<engine::MemoryPreferenceStore>());
    return game::SecureStore::Store() != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    if (!ready) __builtin_trap();
    const std::string_view text = fuzz::Text(data, size);
    nlohmann::json parsed =
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    const nlohmann::json* record = parsed.is_discarded() ? nullptr : &parsed;
    ReadBack<game::WorldManager::SaveData>(Keys::OBJECT_WORLD_DATA, text, record);
    ReadBack<game::NpcManager::SaveData>(Keys::OBJECT_NPC_MANAGER_DATA, text, record);
    ReadBack<game::PlayerSaveData>(Keys::OBJECT_PLAYER_DATA, text, record);
    ReadBack<game::SavePointUpgradeManager::SaveData>(Keys::OBJECT_SAVE_POINT_UPGRADE_DATA, text, record);
    ReadBack<game::AchievementManager::SaveData>(Keys::OBJECT_ACHIEVEMENT_DATA, text, record);
    return 0;
}
