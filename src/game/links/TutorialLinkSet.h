#pragma once
// The tutorial's partner in the running game (GameTutorialPlayLink), owned by the tutorial manager's
// object so it lives exactly as long. Installed from the manager's template set-up, before its Awake;
// a link the builder already filled is kept as it is.
#include <memory>

#include "engine/core/Component.h"

namespace game {

class TutorialManager;
class TutorialPlayLink;

class TutorialLinkSet : public engine::Component {
  public:
    static TutorialLinkSet* Install(TutorialManager& tutorial);

    ~TutorialLinkSet() override;

  private:
    std::unique_ptr<TutorialPlayLink> play_;
};

}  // namespace game
