/*
 * Loads the tutorial's pictures through a slot table into a local TutorialArt, moved to the caller
 * only when no error comes back.
 */
#include "game/tutorial/TutorialArt.h"

#include "game/shell/ArtSlot.h"

namespace game {

std::string TutorialArt::Load(const std::string& dataFolder, TutorialArt& out) {
    TutorialArt art;
    // The index fixes which picture a page gets, so a larger PAGE_COUNT needs its own row here.
    const ArtSlot slots[] = {
        {"tutorial", "tutorial_page_status", &art.pages[0]},
        {"tutorial", "tutorial_page_touch", &art.pages[1]},
        {"tutorial", "tutorial_page_item", &art.pages[2]},
        {"tutorial", "tutorial_page_talk", &art.pages[3]},
        {"tutorial", "tutorial_page_sleep", &art.pages[4]},
        {"tutorial", "tutorial_arrow_prev", &art.prevArrow},
        {"tutorial", "tutorial_arrow_next", &art.nextArrow},
        {"tutorial", "tutorial_guide_badge", &art.guideBadge},
    };
    if (std::string error = LoadArtSlots(dataFolder, slots); !error.empty()) return error;
    out = std::move(art);
    return {};
}

}  // namespace game
