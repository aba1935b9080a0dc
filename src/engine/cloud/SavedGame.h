#pragma once
// One saved game as a store hands it out: what Open found under a name, the bytes it holds, and the
// words a request ends with. Plain values; the store that made a SavedGame is the only one that reads
// its `revision` and `resolved` members.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Bytes.h"

namespace engine {

// What travels beside the bytes.
struct SavedGameMetadata {
    std::string description;     // shown to the player; UTF-8, at most 1024 bytes
    int64_t playedTimeMs = 0;    // real time played; the longer copy wins a conflict
    int64_t modifiedUnixMs = 0;  // wall clock of the commit, milliseconds since 1970 (UTC)
};

// What a commit says about itself; the store stamps the modification time.
struct SavedGameUpdate {
    std::string description;
    int64_t playedTimeMs = 0;
};

struct SavedGame {
    std::string name;
    bool exists = false;  // false: nothing usable under the name yet (never written, or only damaged copies)
    SavedGameMetadata metadata;
    Bytes bytes;  // the payload of the winning copy; empty when !exists
    // The version Open saw of the stored copy, so a commit notices a writer that came in between: an
    // ETag on WebDAV, a digest in a folder; empty when there was no copy at all.
    std::string revision;
    std::vector<std::string> resolved;  // the other copies Open compared and set aside
    std::string note;                   // copies that were damaged and left aside; empty when none
};

enum class SavedGamesStatus {
    Ok,
    Conflict,  // another writer's copy came in between and has the longer played time: it was kept
    Failed,
};

struct SavedGamesResult {
    SavedGamesStatus status = SavedGamesStatus::Ok;
    std::string error;  // why, for a log or a status line; never holds a password; empty when Ok
    bool ok() const { return status == SavedGamesStatus::Ok; }
    static SavedGamesResult Fail(std::string why) { return {SavedGamesStatus::Failed, std::move(why)}; }
};

}  // namespace engine
