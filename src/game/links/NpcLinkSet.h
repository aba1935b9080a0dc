#pragma once
// The character manager's partners in the running game, owned by the manager's own object so they
// live exactly as long as the characters: the play link over the world, the cat and the shell; the
// dialogue windows as the characters drive them; and, the other way, the characters as the dialogue
// windows reach them (installed in each dialogue window's `links.npc` and taken back when this goes).
// Installed from the manager's template set-up, before its Awake; a link the builder already filled
// is kept as it is.
#include <memory>

#include "engine/core/Component.h"
#include "game/links/GameDialogueNpcLink.h"
#include "game/links/GameNpcDialogueLink.h"

namespace game {

class NpcManager;
class NpcPlayLink;

class NpcLinkSet : public engine::Component {
  public:
    // Adds the set to the manager's object and installs every direction; the dialogue windows are
    // found in the window shell (skipped while there is none).
    static NpcLinkSet* Install(NpcManager& manager);

    explicit NpcLinkSet(NpcManager& manager);
    ~NpcLinkSet() override;

  private:
    std::unique_ptr<NpcPlayLink> play_;
    GameNpcDialogueLink windows_;
    GameDialogueNpcLink npcs_;
};

}  // namespace game
