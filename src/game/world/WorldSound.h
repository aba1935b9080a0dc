#pragma once
// Sounds of the town by clip name: the clip GameData filed under the name, through SoundManager.
// Nothing plays when either is missing or no clip has that name (a silent machine still runs the day).
#include <string>

namespace game {

class WorldSound {
  public:
    static void PlaySingle(const std::string& soundFileName);
    static void PlayBackground(const std::string& soundFileName);
};

}  // namespace game
