#pragma once
// The save-point upgrades' partners in the running game (the cat's mouth, play, the conversation
// window, toasts, sounds, progress), owned by the upgrade manager's own object so they live exactly as
// long as it does. Installed from the manager's template set-up, before its Awake; a link the builder
// already filled is kept as it is.
#include <memory>

#include "engine/core/Component.h"

namespace game {

class SavePointUpgradeManager;
class SavePointUpgradePlayLink;

class SavePointUpgradeLinkSet : public engine::Component {
  public:
    static SavePointUpgradeLinkSet* Install(SavePointUpgradeManager& manager);

    ~SavePointUpgradeLinkSet() override;

  private:
    std::unique_ptr<SavePointUpgradePlayLink> play_;
};

}  // namespace game
