#pragma once
// The explanation pages the help book and the pop-up share: each page is one picture on the left with
// its texts beside it (the steal question's texts written onto the question in the picture). Built
// once per window into its panel; the labels are named after the windows' fields, so the driver reaches
// "tutorialUI/p1LifeText". A window keeps the labels of the pages it has; the others stay null.
#include <string>
#include <vector>

#include "engine/ui/UiBuilder.h"
#include "game/tutorial/TutorialArt.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

struct TutorialPageTexts {
    engine::ui::Text* p1LifeText = nullptr;
    engine::ui::Text* p1HungryText = nullptr;
    engine::ui::Text* p1DayText = nullptr;
    engine::ui::Text* p2ObjectText = nullptr;
    engine::ui::Text* p2CatpawText = nullptr;
    engine::ui::Text* p3ItemText = nullptr;
    engine::ui::Text* p3PopupContentText = nullptr;
    engine::ui::Text* p3PopupButtonNoText = nullptr;
    engine::ui::Text* p3PopupButtonYesText = nullptr;
    engine::ui::Text* p4FavorDialogueText = nullptr;
    engine::ui::Text* p4SelectButtonRunText = nullptr;
    engine::ui::Text* p4SelectButtonFavorText = nullptr;
    engine::ui::Text* p4SelectButtonPresentText = nullptr;
    engine::ui::Text* p4FistText = nullptr;
    engine::ui::Text* p5SavePointText = nullptr;
    engine::ui::Text* p5WarningText = nullptr;

    // Every label that exists, set to its localized text ("TUTORIAL_PAGE_1_1" for p1LifeText, ...).
    void Apply() const;
};

class TutorialPages {
  public:
    static constexpr float PANEL_WIDTH = 1400, PANEL_HEIGHT = 940;  // the panel the pages are laid in
    static constexpr float PICTURE_WIDTH = 640, PICTURE_HEIGHT = 480;

    // Builds help-book page `page` (0 to TutorialArt::PAGE_COUNT - 1) into `panel` as "page<n>",
    // filling its labels in `texts`.
    static engine::GameObject* Build(int page, const engine::ui::UiBuilder& panel, const TutorialArt& art,
                                     TutorialPageTexts& texts);
};

}  // namespace game
