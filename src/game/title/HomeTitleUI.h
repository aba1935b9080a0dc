#pragma once
// The title screen, where every launch begins and where the game comes back to after an ending, after
// leaving a day through the pause window and after the sleep screen's title button. The town stands
// behind it as a still backdrop (the world loaded, its lights lit and its cars going, the clock
// stopped); the back key asks whether to quit.
//
// Start runs `gameStartAction`, always the start flow: the control choice once per installation (the
// stored IS_SHOW_SELECT_CONTROL), then behind the fade either the stored run's next morning or, when no
// cat record is stored, the intro cut-scene INTRO_CUT_SCENE and the first morning at its end. New game
// asks first, then deletes the cat's and the characters' records and rewrites the world for day 0;
// endings, achievements, upgrades and settings stay.
//
// The hidden story button, once the mode is open, fades into it; shut, it says why in an alert.
// Buttons whose window is not in the game (the help book, settings and the cloud save while
// unregistered) show the NOT_AVAILABLE_TEXT notice, so no press goes unanswered.
#include <array>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"
#include "game/title/TitleArt.h"

namespace engine {
class GameObject;
}

namespace game {

class HomeTitleUI : public ShellWindow {
  public:
    static constexpr const char* START_TEXT = "HOME_TITLE_UI_GAME_START";
    static constexpr const char* NOT_AVAILABLE_TEXT = "HOME_TITLE_UI_NOT_AVAILABLE";
    static constexpr const char* NEW_GAME_TEXT = "POP_UP_NEW_GAME_ADS";
    static constexpr const char* HIDDEN_STORY_LOCKED_TEXT = "POP_UP_HIDDEN_STORY";
    static constexpr const char* EDITION_TEXT = "HOME_TITLE_UI_EDITION";
    static constexpr const char* INTRO_CUT_SCENE = "CUT_SCENE_1";
    static constexpr int LANGUAGE_JAPANESE = 22;
    static constexpr int LANGUAGE_KOREAN = 23;
    static constexpr float LOCKED_GREY = 0.6f;  // the hidden story button's tint while it is shut

    // Builds the hidden window "homeTitleUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const TitleArt& art);

    HomeTitleUI() : ShellWindow(BackKeyRule::Screen) {}

    // The back key's action on the title: click, then the quit prompt.
    void ExitButtonEvent();
    // Makes ExitButtonEvent the back key's action again, for a window that returns to the title.
    void BackKeyToTitle();
    // The start flow after the control choice: the fade, then the stored run or the intro.
    void ShowCutSceneAction();
    // New game confirmed: the run's records go, the world is rewritten for day 0, the store flushed.
    void ResetRun();
    // The hidden story is open (HiddenStoryManager's opening rule, as last checked).
    static bool IsAllowHiddenStory();
    // Checks the opening rule again and tints the hidden story button: on every show, and after a
    // download replaced the reached endings under the title.
    void RefreshHiddenStory();

    void OnStartButton();
    void OnEndingCollectionButton();
    void OnSettingButton();
    void OnCreditsButton();
    void OnTutorialButton();
    void OnCloudSaveButton();
    void OnNewGameButton();
    void OnAchievementButton();
    void OnHiddenStoryButton();

    engine::ui::Button* startGameButton = nullptr;
    engine::ui::Button* endingCollectionButton = nullptr;
    engine::ui::Button* settingButton = nullptr;
    engine::ui::Button* creditsButton = nullptr;
    engine::ui::Button* tutorialButton = nullptr;
    engine::ui::Button* cloudSaveButton = nullptr;
    engine::ui::Button* newGameButton = nullptr;
    engine::ui::Button* achievementButton = nullptr;
    engine::ui::Button* hiddenStroyButton = nullptr;
    std::string backgroundFileName = "bgm_title";  // the title music's clip
    engine::ui::Text* startGameText = nullptr;
    engine::GameObject* koTitleTxt = nullptr;             // the Korean title art
    engine::GameObject* enTitleTxt = nullptr;             // every language but Korean and Japanese
    engine::GameObject* jpTitleTxt = nullptr;             // the Japanese title art
    engine::GameObject* titleSuportEditionTxt = nullptr;  // the line under the title, always shown
    Callback gameStartAction;                             // the start flow, set on every show

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { ExitButtonEvent(); };
    }
    void OnShown() override;

  private:
    struct PageButton {
        const char* name;
        engine::ui::Button* HomeTitleUI::*field;
        const char* label;  // localization id
    };
    static const std::array<PageButton, 8> kPageButtons;

    void StartFlow();
    void TintHiddenStoryButton();
    static void ShowNotice(const std::string& localizationId);

    std::array<engine::ui::Text*, 8> pageLabels_{};  // the eight smaller buttons' labels
};

}  // namespace game
