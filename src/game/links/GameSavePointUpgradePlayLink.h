#pragma once
// The save-point upgrades' links over the running game: the cat and clock through WorldManager, the
// windows through CanvasManager, sounds through SoundManager. A partner that does not exist is skipped.
// Achievements through AchievementManager, the tutorial step through TutorialManager.
#include "game/upgrade/SavePointUpgradePlayLink.h"

namespace game {

class GameSavePointUpgradePlayLink : public SavePointUpgradePlayLink {
  public:
    std::optional<std::string> HeldItemId() const override;
    void TakeHeldItem() override;
    void ResumePlay() override;
    void ShowWindow(std::vector<std::string> lines, bool isSelect, Callback exit, Callback give) override;
    void HideWindow() override;
    void ShowToast(const std::string& text) override;
    void PlaySound(const std::string& soundFileName) override;
    void ClearActiveTutorial(const std::string& questIndex) override;
    void CheckAchievementSavePoint() override;
    void CheckAchievementAllSavePoint() override;
};

}  // namespace game
