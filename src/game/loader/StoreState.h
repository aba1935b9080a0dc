#pragma once
// The automation driver's `store` member: which SecureStore::Keys hold a value right now.
#include <nlohmann/json.hpp>

namespace game {

// The member names of the keys that hold a value, in key order: plain values under their own name,
// records under their hashed name (present even when the record would read as damaged). An empty list
// when no store is attached.
nlohmann::json StoreState();

// The driver's `storeSave` member: {"ok": the last save reached the disk (true before any),
// "error": why it did not, or ""}.
nlohmann::json StoreSaveState();

}  // namespace game
