#pragma once
// Sounds of the town by clip name: the clip GameData filed under the name, through SoundManager.
// Nothing plays when either is missing or no clip has that name (a silent machine still runs the day).
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

class WorldSound {
  public:
    static void PlaySingle(const std::string& soundFileName);
    static void PlayBackground(const std::string& soundFileName);
    // The clip filed under the name, for a channel of the town's own (not owned); may be null.
    static const engine::AudioClip* Clip(const std::string& soundFileName);
};

}  // namespace game
