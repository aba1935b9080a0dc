#pragma once
// One entry of the achievement list: the achievement's name always; once cleared its picture and what
// was done, until then the incomplete picture and a line saying it is not cleared yet. Its texts
// follow a language change the next time the list fills it; its fonts at once.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Image;
}

namespace game {

class AchievementContentsUI : public ShellWindow {
  public:
    static constexpr const char* INCOMPLETE_SPRITE = "achivement_incomplete";
    static constexpr const char* INCOMPLETE_TEXT = "ACHIEVEMENT_INCOMPLETE";
    static constexpr float kHeight = 196;  // canvas units; the list stacks entries at this height

    // Builds an entry named `name` under `container` (a list's content), as wide as the list.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const std::string& name);

    AchievementContentsUI() : ShellWindow(BackKeyRule::Leave) {}

    // Fills the entry for `achievementId`; an id the table lacks shows the id as its name.
    void Init(const std::string& achievementId, bool isClear);

    engine::ui::Image* achievementImage = nullptr;
    engine::ui::Text* subjectText = nullptr;
    engine::ui::Text* detailText = nullptr;
};

}  // namespace game
