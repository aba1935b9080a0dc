#pragma once
// The cut-scenes, as an ending plays them: the ending's own cut-scene first, then, with the screen
// covered, the cut-scene put away before the ending's scene comes up. Installed as EndingManager::links
// .cutScene; an adapter over the cut-scene manager does the work. While none is linked the ending goes on
// as if its cut-scene had ended at once, so a run's end never waits on a scene that cannot play.
#include <string>

#include "game/shell/Callback.h"

namespace game {

class EndingCutSceneLink {
  public:
    virtual ~EndingCutSceneLink() = default;
    // Plays the cut-scene `cutSceneId` (an id of the cut-scene table); `onEnd` runs once when it ends.
    virtual void LoadCutScene(const std::string& cutSceneId, Callback onEnd) = 0;
    // Shows or hides the cut-scene last loaded.
    virtual void SetActiveScene(bool active) = 0;
};

}  // namespace game
