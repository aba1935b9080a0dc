/*
 * Picks the backend by path: the memory path gets a new in-memory store, and
 * SqlitePreferenceStore::Open judges anything else.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"

namespace engine {

OpenedPreferenceStore OpenPreferenceStore(const std::string& path) {
    if (path == MemoryPreferenceStore::PATH) return {std::make_unique<MemoryPreferenceStore>(), {}, {}};
    return SqlitePreferenceStore::Open(path);
}

}  // namespace engine
