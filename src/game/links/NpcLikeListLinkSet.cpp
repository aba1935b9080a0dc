/*
 * Gives the character directory its tutorial link, at most one set per window object.
 */
#include "game/links/NpcLikeListLinkSet.h"

#include "engine/core/GameObject.h"
#include "game/directory/NpcLikeListUI.h"

namespace game {

NpcLikeListLinkSet* NpcLikeListLinkSet::Install(NpcLikeListUI& directory) {
    if (auto* set = directory.gameObject()->GetComponent<NpcLikeListLinkSet>()) return set;
    return directory.gameObject()->AddComponent<NpcLikeListLinkSet>(directory);
}

NpcLikeListLinkSet::NpcLikeListLinkSet(NpcLikeListUI& directory) {
    // The link points into this component, so it is valid only while the set exists.
    if (!directory.links.tutorial) directory.links.tutorial = &tutorial_;
}

}  // namespace game
