#pragma once
// The settings window: the four stored switches (effects, music, vibration, joystick mode), the
// language list, and the reading, sound and window settings beside them (text speed, text size,
// music and effects volume, full screen on the desktop). Every change takes effect at once and is
// stored and flushed at once. Opened by showing it after Init(exitAction), from the title (a
// do-nothing action) and from the in-game display (its resume action).
//
// A switch pressed into the state it already has does nothing (no sound, no write). Exit and the
// back key: the click, hide, then exitAction.
//
// A language change covers the window with LoadingPanel (and shows the shell's loading indicator)
// while the new file loads. The new code reaches the store's open transaction only because the
// reload reads it from there; it is flushed once the file has loaded. A file that fails puts the old
// code back, reloads the old language and tells the player, so neither this run nor the next is
// left in a language that cannot be read. Filling or relabelling the list never counts as a choice.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Dropdown;
class Slider;
}  // namespace engine::ui

namespace game {

class SettingUI : public ShellWindow {
  public:
    static constexpr const char* TITLE_TEXT = "GAME_SETTINGS_BUTTON";
    static constexpr const char* LANGUAGE_FAILED_TEXT = "SETTING_UI_LANGUAGE_FAILED";  // "{0}": why
    static constexpr const char* ROUTINE_CHANGE_LANGUAGE = "ChangeLanguage";
    static constexpr int LANGUAGE_COUNT = 7;

    // Builds the hidden window "settingUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    SettingUI() : ShellWindow(BackKeyRule::Dismiss) {}

    // What runs after the window is closed; call before showing it.
    void Init(Callback exitAction);

    void OnSFXButtonEvent();
    void OffSFXButtonEvent();
    void OnBGMButtonEvent();
    void OffBGMButtonEvent();
    void OnVibeButtonEvent();
    void OffVibeButtonEvent();
    void OnJoystickButtonEvent();
    void OffJoystickButtonEvent();
    void OnFullScreenButtonEvent();
    void OffFullScreenButtonEvent();
    void ExitButtonEvent();
    // The language list's handler: the code of `position` (LanguageCodeAt), loaded behind the panel.
    void OnLanguageChanged(int position);
    // Loads `code`'s language and stores it once loaded (see above).
    engine::Routine ChangeLanguage(int code);
    // The sliders' handlers: a step of TextSettings, an index of TextSettings::SIZES, per cent.
    void OnTextSpeedChanged(int step);
    void OnTextSizeChanged(int index);
    void OnMusicVolumeChanged(int percent);
    void OnEffectsVolumeChanged(int percent);

    // The list's order: Korean, English, Japanese, Spanish, Portuguese, Russian, French.
    static int LanguageCodeAt(int position);  // English's for a position outside the list
    static int LanguagePositionOf(int code);  // English's (1) for a code outside the list
    static const char* LanguageLabelAt(int position);

    engine::ui::Button* OnSFXButton = nullptr;
    engine::ui::Button* OffSFXButton = nullptr;
    engine::ui::Button* OnBGMButton = nullptr;
    engine::ui::Button* OffBGMButton = nullptr;
    engine::ui::Button* OnVibeButton = nullptr;
    engine::ui::Button* OffVibeButton = nullptr;
    engine::ui::Button* OnJoystickButton = nullptr;
    engine::ui::Button* OffJoystickButton = nullptr;
    engine::ui::Button* OnFullScreenButton = nullptr;
    engine::ui::Button* OffFullScreenButton = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::PicturePtr OnImageSmall, OffImageSmall;  // lit and unlit switch; null: the theme's colours
    engine::GameObject* LoadingPanel = nullptr;      // hidden but while a language loads
    engine::ui::Text* titleText = nullptr;
    engine::ui::Dropdown* languagerDropdown = nullptr;
    engine::ui::Text* dropDonwLabelText = nullptr;
    engine::ui::Text* dropDonwItemLabelText = nullptr;  // carries the open list's font
    engine::ui::Slider* textSpeedSlider = nullptr;      // 0 .. TextSettings::SPEED_STEPS - 1
    engine::ui::Slider* textSizeSlider = nullptr;       // 0 .. TextSettings::SIZE_COUNT - 1
    engine::ui::Slider* musicVolumeSlider = nullptr;    // per cent
    engine::ui::Slider* effectsVolumeSlider = nullptr;  // per cent
    engine::ui::Text* textSpeedValueText = nullptr;
    engine::ui::Text* textSizeValueText = nullptr;
    engine::ui::Text* musicVolumeValueText = nullptr;
    engine::ui::Text* effectsVolumeValueText = nullptr;

    bool isEnableSFX = true, isEnableBGM = true, isEnableVibe = true, isEnableJoystick = false;
    bool isFullScreen = false;
    // What a change of control mode does to play (the cat takes the new mode); set by the world's
    // windows link, empty while there is no world.
    Callback controlModeChanged;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { ExitButtonEvent(); };
    }
    void OnShown() override;

  private:
    void UpdatePictures();
    void FillLanguageList();  // the seven labels in the current language, the stored code chosen
    void ShowValues();        // the sliders' captions
    void ApplyWindowMode(bool fullScreen);
    bool Switch(bool& copy, bool on);  // false when already `on`
    Callback exitAction = DoNothing();
    bool fillingList_ = false;
    std::vector<std::pair<engine::ui::Text*, const char*>> rowLabels_;  // a row's caption and its text id
};

}  // namespace game
