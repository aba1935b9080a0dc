#pragma once
// Connects the dialogue windows and the character manager both ways for as long as the manager's
// object lives: the characters drive the windows (NpcManager::windows) and the windows' buttons and
// portraits reach the characters (DialogueNpcLink::instance). The game-scene loader installs it once,
// right after the manager is created.
#include "engine/core/Component.h"
#include "game/links/GameDialogueNpcLink.h"
#include "game/links/GameNpcDialogueLink.h"

namespace game {

class NpcManager;

class NpcLinkSet : public engine::Component {
  public:
    // Adds the hookup to the manager's object and installs both directions.
    static NpcLinkSet* Install(NpcManager& manager);

    explicit NpcLinkSet(NpcManager& manager);
    // DialogueNpcLink::instance is cleared with the link; the manager's pointer goes with its object.
    ~NpcLinkSet() override = default;

  private:
    GameNpcDialogueLink windows_;
    GameDialogueNpcLink link_;
};

}  // namespace game
