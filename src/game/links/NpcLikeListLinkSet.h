#pragma once
// The character directory's partners in the running game, owned by the directory's own object so they
// live exactly as long as the window. Installed by the game scene once the shell stands; installing
// again (the scene loaded anew) keeps the set already there, and a link already filled is kept.
#include "engine/core/Component.h"
#include "game/links/GameNpcLikeListTutorialLink.h"

namespace game {

class NpcLikeListUI;

class NpcLikeListLinkSet : public engine::Component {
  public:
    static NpcLikeListLinkSet* Install(NpcLikeListUI& directory);

    explicit NpcLikeListLinkSet(NpcLikeListUI& directory);

  private:
    GameNpcLikeListTutorialLink tutorial_;
};

}  // namespace game
