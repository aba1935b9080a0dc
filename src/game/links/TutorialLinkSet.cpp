/*
 * Fills the tutorial manager's empty play link with an adapter owned by a component on the same
 * object.
 */
#include "game/links/TutorialLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/links/GameTutorialPlayLink.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

TutorialLinkSet::~TutorialLinkSet() = default;

TutorialLinkSet* TutorialLinkSet::Install(TutorialManager& tutorial) {
    auto* set = tutorial.gameObject()->AddComponent<TutorialLinkSet>();
    // A link filled beforehand is not owned here, so play_ stays null.
    if (!tutorial.links.play) {
        set->play_ = std::make_unique<GameTutorialPlayLink>();
        tutorial.links.play = set->play_.get();
    }
    return set;
}

}  // namespace game
