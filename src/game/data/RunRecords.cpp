/*
 * Treats the registered records as one set and, when one is damaged, moves all that are stored out
 * of the way. Registrations fill a shared map from key to check; Damaged tests the stored records
 * against it, and SetAsideIfDamaged copies, deletes and flushes. Without a store or derived keys
 * nothing counts as damaged.
 */
#include "game/data/RunRecords.h"

#include <algorithm>
#include <map>

#include "engine/store/PreferenceStore.h"

namespace game {

namespace {

// Built on first use, because registrations at namespace scope run from several source files in no
// fixed order.
std::map<SecureStore::Keys, RunRecordFits>& Registry() {
    static std::map<SecureStore::Keys, RunRecordFits> registry;
    return registry;
}

std::vector<std::string>& SetAsideNames() {
    static std::vector<std::string> names;
    return names;
}

// A free name for the copy of `name`: "<name>.damaged", then "<name>.damaged.2", ...
std::string FreeAsideName(const engine::PreferenceStore& store, const std::string& name) {
    std::string aside = name + ".damaged";
    // If "ab.damaged" is taken, "ab.damaged.2" is tried next, then 3, until a name is free.
    for (int n = 2; store.HasKey(aside); ++n) aside = name + ".damaged." + std::to_string(n);
    return aside;
}

}  // namespace

RunRecordRegistration::RunRecordRegistration(SecureStore::Keys key, RunRecordFits fits) {
    // A second registration of the same key replaces the first check.
    Registry()[key] = std::move(fits);
}

RunRecordRegistration::~RunRecordRegistration() = default;

std::vector<SecureStore::Keys> RunRecords::Damaged() {
    std::vector<SecureStore::Keys> damaged;
    engine::PreferenceStore* store = SecureStore::Store();
    if (!store) return damaged;
    for (const auto& [key, fits] : Registry()) {
        const std::string name = SecureStore::HashedName(key);
        if (name.empty() || !store->HasKey(name)) continue;  // absent is a new run, not damage
        std::optional<nlohmann::json> record = SecureStore::GetObject(key);
        // The key is known to exist here, so an empty result means the record could not be read.
        // The check runs only on a record that was.
        if (!record || !fits(*record)) damaged.push_back(key);
    }
    return damaged;
}

bool RunRecords::SetAsideIfDamaged() {
    SetAsideNames().clear();
    if (Damaged().empty()) return false;
    // Not null here: Damaged finds nothing without a store.
    engine::PreferenceStore* store = SecureStore::Store();
    for (const auto& [key, fits] : Registry()) {
        const std::string name = SecureStore::HashedName(key);
        if (!store->HasKey(name)) continue;
        const std::string aside = FreeAsideName(*store, name);
        // The stored text is copied as it is, still enciphered, and the original is deleted only
        // once the copy has succeeded.
        if (!store->SetString(aside, store->GetString(name, "")).ok()) continue;  // keep it where it is
        SecureStore::DeleteKey(key);
        SetAsideNames().push_back(aside);
    }
    SecureStore::Save();
    return true;
}

const std::vector<std::string>& RunRecords::LastSetAside() {
    return SetAsideNames();
}

}  // namespace game
