/*
 * Reads a list of pictures from disk into the pointers their slots name, stopping at the first
 * failure.
 */
#include "game/shell/ArtSlot.h"

#include "engine/render/RenderSystem.h"

namespace game {

std::string LoadArtSlots(const std::string& dataFolder, std::span<const ArtSlot> slots) {
    for (const ArtSlot& s : slots) {
        const std::string path = dataFolder + "/art/" + s.folder + "/" + s.name + ".svg";
        std::string error;
        engine::PicturePtr picture = engine::Picture::Load(path, &error);
        // The caller takes an empty string as success, so a loader that gives no reason still
        // needs a message here.
        if (!picture) return error.empty() ? path + ": cannot be loaded" : error;
        picture->pivot = {0.5f, 0.5f};
        engine::RenderSystem::WarmUp(picture);
        *s.target = std::move(picture);
    }
    return {};
}

}  // namespace game
