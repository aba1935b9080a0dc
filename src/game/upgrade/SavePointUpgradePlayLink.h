#pragma once
// What the save-point upgrades reach outside their own objects: the cat's mouth, the paused play, the
// conversation window, the toast, sounds, tutorials and achievements. Installed as
// SavePointUpgradeManager::links; GameSavePointUpgradePlayLink does it over the running game, tests use a
// recording stand-in.
#include <optional>
#include <string>
#include <vector>

#include "game/shell/Callback.h"

namespace game {

class SavePointUpgradePlayLink {
  public:
    virtual ~SavePointUpgradePlayLink() = default;

    // The item in the cat's mouth; nothing when it holds none.
    virtual std::optional<std::string> HeldItemId() const = 0;
    // The cat's mouth is emptied (the item was handed over).
    virtual void TakeHeldItem() = 0;
    // Restarts the world clock and the cat after a conversation.
    virtual void ResumePlay() = 0;

    // Shows the conversation window with already localised `lines`. `give` may be empty (no give step).
    virtual void ShowWindow(std::vector<std::string> lines, bool isSelect, Callback exit, Callback give) = 0;
    virtual void HideWindow() = 0;
    virtual void ShowToast(const std::string& text) = 0;  // already localised
    virtual void PlaySound(const std::string& soundFileName) = 0;

    // Progress partners; each does nothing without its manager.
    virtual void ClearActiveTutorial(const std::string& questIndex) = 0;
    virtual void CheckAchievementSavePoint() = 0;
    virtual void CheckAchievementAllSavePoint() = 0;
};

}  // namespace game
