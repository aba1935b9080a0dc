/*
 * Makes a clip from what the file reader reports, or passes its error on with a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

namespace engine {

AudioClip::AudioClip(std::string name, std::string path, const AudioFileInfo& info)
    : name_(std::move(name)), path_(std::move(path)), info_(info) {}

AudioClipResult AudioClip::Load(const std::string& path) {
    AudioFileInfoResult r = AudioFileReader::ReadFile(path);
    if (!r.ok) return {nullptr, r.error};
    // Only the last extension is dropped: "sfx/door.open.wav" gives "door.open".
    std::string name = std::filesystem::path(path).stem().string();
    return {std::make_unique<AudioClip>(std::move(name), path, r.info), {}};
}

}  // namespace engine
