#pragma once
// The display that stays on screen while the cat is out in the town: the day counter, the clock bar,
// the life and hunger bars with their numbers, the character-list, settings and pause buttons, and a
// short card that shows what eating did. A screen for the back key: shown, the key opens the pause
// window; hidden, nothing is given back.
//
// The three buttons answer only while IsActiveGameUI is on (the cat switches it off each morning and
// on once it has woken) and no window of the town holds the clock (a conversation, a pop-up, the
// night falling: see ClockHolds), so nothing the display opens can start the clock under one of
// those. Each clicks, runs settingBeforeAction (play stops) and opens its window with
// settingAfterAction as the window's closing callback (play resumes). A window the shell does not have is not
// opened and nothing is stopped, so play never waits on a window that is not there. The application
// going to the background while the display is shown with its buttons on opens the pause window, and
// Tab (the controller's view button) opens the settings as the settings button does, since the keys
// steer the cat through the display and never reach its buttons.
#include <functional>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/hud/HudArt.h"
#include "game/shell/ShellWindow.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine
namespace engine::ui {
class Slider;
}

namespace game {

class GameUI : public ShellWindow {
  public:
    static constexpr const char* STATE_ITEM_USE_EFFECT = "ItemUseEffect";
    static constexpr const char* INVOKE_HIDE_ITEM_USE_EFFECT = "HideItemUseEffect";

    // Builds the hidden window "gameUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const HudArt& art);
    // The eating card's controller: "Idle" and "ItemUseEffect" (the card pops in and settles).
    static std::shared_ptr<const engine::AnimatorController> Controller();

    GameUI() : ShellWindow(BackKeyRule::Screen) {}

    // Off: the three buttons do nothing (and show as disabled).
    void IsActiveGameUI(bool active);
    bool isActive() const { return isActiveGameUI; }
    // Called once by the world when it starts: stop and restart play around the display's windows.
    void Init(Callback settingBeforeAction, Callback settingAfterAction);
    // True while a window of the town holds the clock (the buttons then rest); set by the world's
    // windows link, empty while there is no world.
    std::function<bool()> isTownHoldingClock;
    // Inits the settings window with its closing callback and shows it; set by the world's windows
    // link when the shell has one, empty otherwise (the button then stays quiet).
    std::function<void(Callback afterAction)> openSettings;
    // Inits the character directory with its closing callback and shows it; set by the world's
    // windows link when the shell has one, empty otherwise (the button then stays quiet).
    std::function<void(Callback afterAction)> openNpcList;
    void UpdateTimeSlider(float current, float total);    // bar = current / total
    void UpdateLifeSlider(float current, float total);    // bar, and "{0}/{1}" beside it
    void UpdateHungrySlider(float current, float total);  // bar, and "{0}/{1}" beside it
    void UpdateDay(const std::string& day);               // "D-{0}": days left, or "DAY"
    // Shows the card with both numbers as "+#;-#;0" for itemUseEffectShowTime seconds; a second
    // effect in that time replaces the numbers and stays its own full time.
    void ShowItemUseEffect(int health, int hungry);
    void HideItemUseEffect();

    void OnPauseButton();
    void OnNpcListButton();
    void OnSettingsButton();

    void OnApplicationPause(bool paused) override;
    // The buttons' look follows the town's hold, which is taken and let go from many places.
    void LateUpdate() override;

    engine::ui::Slider* timeSlider = nullptr;
    engine::ui::Slider* lifeSlider = nullptr;
    engine::ui::Slider* hungrySlider = nullptr;
    engine::ui::Button* npcListButton = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    engine::ui::Button* pauseButton = nullptr;
    engine::ui::Text* hungryText = nullptr;
    engine::ui::Text* lifeText = nullptr;
    engine::ui::Text* dayText = nullptr;
    engine::ui::Text* itemUseEffectHealthText = nullptr;
    engine::ui::Text* itemUseEffectHungryText = nullptr;
    engine::GameObject* itemUseEffectAnimator = nullptr;  // hidden when not playing
    float itemUseEffectShowTime = 1.5f;                   // seconds

  protected:
    void SetUp() override;
    Callback BackKeyAction() override {
        return [this] { OnPauseButton(); };
    }

  private:
    bool ButtonsOn() const;  // awake, and the town does not hold the clock
    void SetButtonsInteractable();

    Callback settingBeforeAction = DoNothing();
    Callback settingAfterAction = DoNothing();
    bool isActiveGameUI = false;
    engine::Animator* effectAnimator_ = nullptr;
};

}  // namespace game
