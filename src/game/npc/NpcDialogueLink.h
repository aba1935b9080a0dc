#pragma once
// The dialogue windows as a character drives them (conversation, favour, present, select, backdrop and
// effect overlay), behind one interface so characters build and test without the windows. The dialogue
// windows install their implementation as NpcManager::windows; while none is installed a character
// still changes its liking and log, and play resumes at once where a window would have ended it.
// Lines are DialogueItem ids; every call is on the frame loop.
#include <string>
#include <vector>

#include "game/shell/Callback.h"

namespace game {

class NpcDialogueLink {
  public:
    virtual ~NpcDialogueLink() = default;

    // Shows the conversation window and DialogueUI::SetDialogue. It ends in the select window when
    // `isSelectDialogue`, else it resumes play and closes itself and the backdrop.
    virtual void ShowDialogue(const std::vector<std::string>& lines, const std::string& npcId, int likeLevel,
                              int likeExp, bool isSelectDialogue) = 0;
    // Shows the favour window and DialogueFavorUI::SetDialogue (liking as given: after the change).
    virtual void ShowFavor(const std::vector<std::string>& lines, const std::string& npcId, int likeLevel,
                           int likeExp) = 0;
    // Shows the present window and DialoguePresentUI::SetDialogue; `endAction` runs after its last line.
    virtual void ShowPresent(const std::vector<std::string>& lines, const std::string& npcId, int likeLevel,
                             int likeExp, Callback endAction) = 0;
    // Back at the choice: the select window with SetSelectDialogue, and the conversation window again.
    virtual void ReturnToSelect(const std::string& npcId, int likeLevel) = 0;
    // Hides the present window and the backdrop.
    virtual void ClosePresent() = 0;

    // --- effects (DialogueEffectUI); Hide* hides the image, then the overlay ---
    virtual void PlayHeartUpAni() = 0;
    virtual void PlayBadUpAni() = 0;
    virtual void PlayFistUpAni() = 0;
    virtual void HideHeart() = 0;
    virtual void HideBad() = 0;
    virtual void HideFist() = 0;

    // --- window animations ---
    virtual void PlayPortraitShakeAni() = 0;  // DialogueBackgroundUI (also buzzes when allowed)
    virtual void PlayPortraitIdleAni() = 0;
    virtual void PlayFavorWindowIdleAni() = 0;    // DialogueFavorUI::PlayWindowIdleAni
    virtual void PlayPresentWindowIdleAni() = 0;  // DialoguePresentUI::PlayWindowIdleAni
};

}  // namespace game
