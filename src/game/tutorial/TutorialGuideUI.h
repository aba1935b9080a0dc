#pragma once
// The guide panel on the in-game screen, under the buttons in the top-right corner: during the active
// steps one line of what to do next; once passive, two rows, the like goal and the survive goal, each
// hidden when its goal is done. A new text arrives through a short renewal animation that folds the
// panel away and opens it again, the text changing while it is folded (the animation's event calls
// ChangeActiveContents or ChangePassiveContents). It never takes the pointer and leaves the back key
// alone; the in-game screen hides it with the rest of the game's interface.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"
#include "game/tutorial/TutorialArt.h"

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace engine

namespace game {

class TutorialGuideUI : public ShellWindow {
  public:
    static constexpr const char* STATE_IDLE = "tutorialIdle";
    static constexpr const char* STATE_ACTIVE_RENEWAL = "tutorialActiveRenewal";
    static constexpr const char* STATE_PASSIVE_RENEMAL = "tutorialPassiveRenewal";
    static constexpr int PASSIVE_ROWS = 2;  // row 0 the like goal, row 1 the survive goal

    // Builds the hidden window "tutorialGuideUI" in the top-right corner of `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const TutorialArt& art);
    // The idle state and the two renewals, 0.45 s each, whose texts change at 0.15 s.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    TutorialGuideUI() : ShellWindow(BackKeyRule::Leave) {}

    // Shows the active line with the text of `contentsLocalizationId`, through its renewal.
    void UpdateActiveTutorial(const std::string& contentsLocalizationId);
    // Shows the passive rows; row 0 changes through its renewal, any other row at once.
    void UpdatePassiveTutorial(int row, const std::string& contentsLocalizationId);
    void ChangeActiveContents();            // the waiting text onto the active line
    void ChangePassiveContents(int index);  // the waiting text onto passive row `index`
    // Hides the row of each goal that is done.
    void CheckFinishPassiveTutorial(bool isPassiveLikeEnd, bool isPassiveSurviveEnd);

    engine::ui::Text* activeContentsText = nullptr;
    std::array<engine::ui::Text*, PASSIVE_ROWS> passiveContentTexts{};
    engine::GameObject* activeBackground = nullptr;
    engine::GameObject* passiveBackground = nullptr;
    engine::GameObject* passiveLikePanel = nullptr;
    engine::GameObject* passiveSurvivePanel = nullptr;
    std::string tempContents;  // the localized text waiting for the renewal's event
    std::string activeContentsLocalizationId;
    std::array<std::string, PASSIVE_ROWS> passiveContentsLocalizationIdList{};
    engine::Animator* animator() const { return animator_; }

  protected:
    void SetUp() override;
    void ApplyTexts() override;  // every shown text again from its remembered id
    void OnShown() override;     // clears the active text and every passive text

  private:
    engine::Animator* animator_ = nullptr;
    std::string tempContentsId_;  // the id of tempContents, so a language change reaches it too
};

}  // namespace game
