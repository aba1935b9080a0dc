#pragma once
// The tutorial's pictures (content/art/tutorial/): one picture for each page of the help book, the
// pop-up showing two of them, the help book's page arrows and the guide's paw badge. Every one may be
// null: the windows then draw plain shapes, as in tests.
#include <array>
#include <string>

#include "engine/render/Picture.h"

namespace game {

struct TutorialArt {
    static constexpr int PAGE_COUNT = 5;
    // Life, hunger and days; touching things; the held item and the steal question; a conversation's
    // choices and the fist; the save point and the night.
    std::array<engine::PicturePtr, PAGE_COUNT> pages;
    engine::PicturePtr prevArrow, nextArrow;
    engine::PicturePtr guideBadge;  // the paw beside the guide's text

    // Reads every picture from <dataFolder>/art/tutorial/. Empty on success, else the file and what is
    // wrong; on failure `out` is left as it was.
    static std::string Load(const std::string& dataFolder, TutorialArt& out);
};

}  // namespace game
