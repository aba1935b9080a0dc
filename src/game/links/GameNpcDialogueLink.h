#pragma once
// The dialogue windows as the characters drive them: NpcDialogueLink over the shell's six windows.
// Install it as NpcManager::windows; it holds no state of its own and may outlive no shell (every call
// goes through CanvasManager::instance and does nothing while there is none).
#include <string>
#include <vector>

#include "game/npc/NpcDialogueLink.h"

namespace game {

class GameNpcDialogueLink : public NpcDialogueLink {
  public:
    void ShowDialogue(const std::vector<std::string>& lines, const std::string& npcId, int likeLevel,
                      int likeExp, bool isSelectDialogue) override;
    void ShowFavor(const std::vector<std::string>& lines, const std::string& npcId, int likeLevel,
                   int likeExp) override;
    void ShowPresent(const std::vector<std::string>& lines, const std::string& npcId, int likeLevel,
                     int likeExp, Callback endAction) override;
    void ReturnToSelect(const std::string& npcId, int likeLevel) override;
    void ClosePresent() override;

    void PlayHeartUpAni() override;
    void PlayBadUpAni() override;
    void PlayFistUpAni() override;
    void HideHeart() override;
    void HideBad() override;
    void HideFist() override;

    void PlayPortraitShakeAni() override;
    void PlayPortraitIdleAni() override;
    void PlayFavorWindowIdleAni() override;
    void PlayPresentWindowIdleAni() override;
};

}  // namespace game
