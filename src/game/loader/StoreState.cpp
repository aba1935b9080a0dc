/*
 * Reports the saved state as JSON: the names of the keys present in the store, and whether saving
 * has met an error.
 */
#include "game/loader/StoreState.h"

#include <string>

#include "game/data/SecureStore.h"

namespace game {

namespace {

// Searching backwards from position 0 can match only at the very start of the name.
bool IsRecordKey(SecureStore::Keys key) {
    const std::string name = SecureStore::KeyName(key);
    return name.rfind("OBJECT_", 0) == 0;
}

}  // namespace

nlohmann::json StoreState() {
    nlohmann::json names = nlohmann::json::array();
    const engine::PreferenceStore* store = SecureStore::Store();
    if (!store) return names;
    for (int i = 0; i < SecureStore::KEY_COUNT; ++i) {
        const auto key = static_cast<SecureStore::Keys>(i);
        // Record keys are looked up under their hashed name, but the list gives the plain name.
        const std::string where = IsRecordKey(key) ? SecureStore::HashedName(key) : SecureStore::KeyName(key);
        if (!where.empty() && store->HasKey(where)) names.push_back(SecureStore::KeyName(key));
    }
    return names;
}

nlohmann::json StoreSaveState() {
    const std::string& error = SecureStore::SaveError();
    return nlohmann::json{{"ok", error.empty()}, {"error", error}};
}

}  // namespace game
