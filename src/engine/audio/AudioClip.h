#pragma once
// A sound asset: its name (the file name without extension, as the tables and the game refer to it),
// where it lives and how long it lasts. Sample data is the backend's business and loaded when first
// played, so a clip costs nothing on a machine without sound.
#include <memory>
#include <string>

#include "engine/audio/AudioFileReader.h"

namespace engine {

class AudioClip;

struct AudioClipResult {
    std::unique_ptr<AudioClip> clip;  // null on failure
    std::string error;                // names the file and what is wrong
};

class AudioClip {
  public:
    // `path` may be empty for a clip that exists only for timing (tests, silent placeholders).
    AudioClip(std::string name, std::string path, const AudioFileInfo& info);
    // Reads the headers of a .wav or .ogg file.
    static AudioClipResult Load(const std::string& path);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const AudioFileInfo& info() const { return info_; }
    double length() const { return info_.seconds(); }  // seconds

  private:
    std::string name_;
    std::string path_;
    AudioFileInfo info_;
};

}  // namespace engine
