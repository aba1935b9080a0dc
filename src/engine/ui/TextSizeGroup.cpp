/*
 * Computes a group's common font size from its active members' own fits.
 */
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine::ui {

float TextSizeGroup::SharedSize() const {
    float shared = 0;
    for (const Text* t : members_) {
        if (!t->gameObject() || !t->gameObject()->activeInHierarchy()) continue;
        const float own = t->FittedFontSize();
        // Zero means no size taken yet, so the first one replaces it.
        shared = shared > 0 ? std::min(shared, own) : own;
    }
    return shared;
}

}  // namespace engine::ui
