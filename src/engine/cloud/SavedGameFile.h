#pragma once
// The bytes of a saved game as a store keeps them: a small header (magic, version, the name, the
// metadata, a digest and the payload's length) in front of the payload. The name rides along so that
// a sync client's conflict copy, whatever it was renamed to, is still known for what it is; the digest
// covers the header and the payload, so a copy damaged anywhere is refused rather than half-read.
// The layout is on docs/saved-game-file.md.
#include <optional>
#include <string>

#include "engine/cloud/SavedGame.h"

namespace engine {

struct SavedGameFile {
    static constexpr char MAGIC[8] = {'A', 'L', 'P', 'W', 'S', 'A', 'V', 'E'};
    static constexpr uint32_t VERSION = 1;
    static constexpr size_t MAX_NAME_BYTES = 255;
    static constexpr size_t MAX_DESCRIPTION_BYTES = 1024;
    static constexpr uint64_t MAX_PAYLOAD_BYTES = 16u << 20;

    std::string name;
    SavedGameMetadata metadata;
    Bytes payload;

    // The file's bytes. A name, description or payload over its limit, or a negative played time, is
    // a programming error the stores check before calling (CheckForWrite).
    Bytes Encode() const;
    // Empty when the name, description, payload or played time cannot be written, with the reason.
    std::string CheckForWrite() const;
    // The file back, or nullopt with `error` saying what is wrong (short, foreign, newer version,
    // truncated, trailing bytes, digest mismatch).
    static std::optional<SavedGameFile> Decode(ByteView bytes, std::string* error);
};

}  // namespace engine
