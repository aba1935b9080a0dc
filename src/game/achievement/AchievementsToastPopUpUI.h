#pragma once
// The notice of a cleared achievement: its picture and "cleared: <name>" near the top of the screen,
// popped in by its animation and hidden by that animation's end, so the animation's length is the time
// it stays. A second notice while one is up replaces the text and picture and starts the animation
// again; the notice sound plays only when the window comes up from hidden. It never takes the pointer
// and leaves the back key alone.
#include <memory>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace game {

class AchievementsToastPopUpUI : public ShellWindow {
  public:
    static constexpr const char* TOAST_POP_UP = "achievementsToastPopUp";
    static constexpr const char* STATE_IDLE = "achievementsToastPopUp_idle";
    static constexpr const char* END_EVENT = "EndToastPopUp";

    // Builds the hidden window "achievementsToastPopUpUI" across the top of `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);
    // "achievementsToastPopUp": the notice drops in, rests and lifts away in 3.2 s, then ends with
    // END_EVENT; the default state shows it at rest.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    AchievementsToastPopUpUI() : ShellWindow(BackKeyRule::Leave) {}

    // Shows the notice of `achievementId` (its picture) with `contents`, already localized.
    void Init(const std::string& achievementId, std::string contents);
    void EndToastPopUp();  // hides the notice; the animation's end calls it

    engine::ui::Text* contentsText = nullptr;
    engine::ui::Image* contentImage = nullptr;
    std::string toastPopUpSound = "achievement";  // a clip name in GameData's sound lookup
    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;
    void OnShown() override;

  private:
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
