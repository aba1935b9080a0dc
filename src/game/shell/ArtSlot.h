#pragma once
// The windows' pictures are read at start-up from `<data>/art/<folder>/<name>.svg`, each centred on
// its middle; a window's art struct lists them as slots and loads them in one call.
#include <span>
#include <string>

#include "engine/render/Picture.h"

namespace game {

struct ArtSlot {
    const char* folder;          // under <data>/art
    const char* name;            // file name without ".svg"
    engine::PicturePtr* target;  // filled when the picture loads; not owned
};

// Loads every slot in order; stops at the first picture that cannot be read and returns a message
// naming its file (empty when all loaded). Slots before it stay filled: load into a scratch struct.
std::string LoadArtSlots(const std::string& dataFolder, std::span<const ArtSlot> slots);

}  // namespace game
