#pragma once
// Connects the dialogue windows and the character manager both ways for as long as the manager's
// object lives: the characters drive the windows (NpcManager::windows) and the windows' buttons and
// portraits reach the characters (DialogueLink::instance). The game-scene loader installs it once,
// right after the manager is created.
#include "engine/core/Component.h"
#include "game/dialogue/DialogueNpcLink.h"
#include "game/dialogue/DialogueNpcWindows.h"

namespace game {

class NpcManager;

class DialogueNpcHookup : public engine::Component {
  public:
    // Adds the hookup to the manager's object and installs both directions.
    static DialogueNpcHookup* Install(NpcManager& manager);

    explicit DialogueNpcHookup(NpcManager& manager);
    // DialogueLink::instance is cleared with the link; the manager's pointer goes with its object.
    ~DialogueNpcHookup() override = default;

  private:
    DialogueNpcWindows windows_;
    DialogueNpcLink link_;
};

}  // namespace game
