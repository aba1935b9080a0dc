#pragma once
// The achievement list, opened by showing it (from the title screen): one entry per row of the
// achievement table, in table order, and the score, cleared of the table's total, as text and as a
// bar. Exit and the back key hide it (no click sound).
// The shell is built before the tables are loaded, so the entries are made the first time the list
// is shown, from the table then in force.
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class ScrollView;
class Slider;
}  // namespace engine::ui

namespace game {

class AchievementContentsUI;

class AchievementsUI : public ShellWindow {
  public:
    static constexpr const char* TITLE_TEXT = "ACHIEVEMENT_TITLE";

    // Builds the hidden window "achievementsUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    AchievementsUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void OnExitButton();  // hides the list

    engine::Prefab contentsTemplate;  // one entry under a parent; made by Build
    engine::ui::ScrollView* ContentPanel = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* scoreText = nullptr;
    engine::ui::Slider* scoreSlider = nullptr;
    std::vector<AchievementContentsUI*> contentsUIList;  // one per table row, in table order
    int totalCount = 0;                                  // rows of the achievement table
    int currentCount = 0;                                // of them cleared

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }
    void OnShown() override;

  private:
    void MakeEntries(const std::vector<std::string>& ids);
};

}  // namespace game
