#pragma once
// The stored records that together make one run in progress (the world's day, the cat, the
// characters), read as one: if any of them is damaged — present but undecipherable, altered, or not
// of its owner's shape or range — the whole run reads as absent, so no launch continues a mix of an old
// cat and a fresh day. The damaged run is kept aside in the store, never overwritten or deleted.
//
// Each owner registers its record where it defines the record's shape (a namespace-scope
// RunRecordRegistration; the game library is linked whole so the linker keeps them).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/SecureStore.h"

namespace game {

// True when `record` is one its owner can read (its from_json accepts it, values in range).
using RunRecordFits = std::function<bool(const nlohmann::json& record)>;

class RunRecordRegistration {
  public:
    RunRecordRegistration(SecureStore::Keys key, RunRecordFits fits);
    ~RunRecordRegistration();
    RunRecordRegistration(const RunRecordRegistration&) = delete;
    RunRecordRegistration& operator=(const RunRecordRegistration&) = delete;
};

class RunRecords {
  public:
    // The registered records that are stored but damaged, in key order.
    static std::vector<SecureStore::Keys> Damaged();
    // When any run record is damaged: every stored run record is copied aside (under its hashed name
    // with ".damaged" after it; an earlier copy there is kept and this one takes a number) and removed,
    // so the run reads as absent, and the store is flushed. True when that happened.
    static bool SetAsideIfDamaged();
    // The store names the last SetAsideIfDamaged copied the records to; empty when none.
    static const std::vector<std::string>& LastSetAside();
};

}  // namespace game
