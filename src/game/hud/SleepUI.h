#pragma once
// The screen between two days: how many days are left, and two ways on. A screen for the back key:
// shown, the key does what the title button does; hidden, nothing is given back.
//   start: click; the fade window covers the screen and, fully dark, starts the next morning
//          (startNextMorning) and hides this screen;
//   title: click; hide; a do-nothing back-key action; the title screen (which sets its own).
// The third start button (startAdButton) has no handler here; the screen's animation keeps it hidden.
#include <chrono>
#include <memory>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/hud/HudArt.h"
#include "game/shell/ShellWindow.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class SleepUI : public ShellWindow {
  public:
    static constexpr const char* STATE_SLEEPING_UI_NO_ADS = "sleeping_ui_no_ads";

    // Builds the hidden window "sleepUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const HudArt& art);
    // One looping state, "sleeping_ui_no_ads": the plain start button shown, the third one hidden,
    // the cat's z's drifting.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    // Pictures drawn under the texts on purpose (for layout checks).
    static const std::vector<std::string>& Decorations();

    SleepUI() : ShellWindow(BackKeyRule::Screen) {}

    // `day`: the number the next morning's counter will show; 0 or less gives the last-day line.
    // `waitTime` (when the cat slept) is not kept.
    void Init(int day, std::chrono::system_clock::time_point waitTime);
    void OnStartButton();
    void OnTitleButton();

    engine::ui::Text* dayText = nullptr;
    engine::ui::Text* timeText = nullptr;  // no path of the game fills it
    engine::ui::Text* trackingText = nullptr;
    engine::ui::Button* titleButton = nullptr;
    engine::ui::Button* startButton = nullptr;
    engine::ui::Button* startAdButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* startText = nullptr;
    engine::ui::Text* startAdText = nullptr;
    std::string dayArgumentName = "%DAY%";
    // Starts the next morning, in the dark middle of the fade; set by the world's windows link.
    Callback startNextMorning;
    // Shows the title screen, after this screen is hidden; set by the world's windows link.
    Callback showTitle;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnTitleButton(); };
    }

  private:
    engine::Animator* animator = nullptr;
    std::string originalDay;
    // Start was pressed and the fade to morning runs: a press again would restart the fade, and a
    // player tapping on keeps the screen dark for as long as the taps go on. Init clears it.
    bool startingMorning_ = false;
};

}  // namespace game
