#pragma once
// The endings' cut-scenes over the cut-scene manager. Without one (its instance null) a cut-scene
// cannot play: `onEnd` runs at once, so the ending goes on.
#include "game/ending/EndingCutSceneLink.h"

namespace game {

class GameEndingCutSceneLink : public EndingCutSceneLink {
  public:
    void LoadCutScene(const std::string& cutSceneId, Callback onEnd) override;
    void SetActiveScene(bool active) override;
};

}  // namespace game
