#pragma once
// What a character reaches outside itself: the paused play, the cat's mouth and quests, the world's
// dropped items, progress (tutorials, achievements), the hit overlay, the pop-up and sounds. Installed
// as NpcManager::links; GameNpcPlayLink does it over the running game, tests use a recording stand-in.
// Every call is on the frame loop; partners that do not exist are skipped by the implementation.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/shell/Callback.h"

namespace game {

class NpcPlayLink {
  public:
    virtual ~NpcPlayLink() = default;

    // --- play ---
    virtual void StopPlay() = 0;    // WorldManager::StopTime, then Player::StopTime
    virtual void ResumePlay() = 0;  // WorldManager::StartTime, then Player::StartTime
    virtual int Day() const = 0;    // WorldManager::Day, 1-based

    // --- the cat ---
    virtual std::optional<std::string> HeldItemId() const = 0;  // nothing when its mouth is empty
    virtual void TakeHeldItem() = 0;                            // Player::SetItemId(null)
    virtual void DecLife(float life) = 0;
    // Player::IsInDialogueQuest: true when an open quest still wants a word with `npcId` (this also
    // marks it spoken to); `questId` is then that quest.
    virtual bool IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& questId) = 0;
    virtual bool IsInQuestCompleteList(const std::string& questId) const = 0;
    virtual bool IsInQuestList(const std::string& questId) const = 0;
    virtual void AddQuestList(const std::string& questId) = 0;
    virtual void QuestClear(const std::string& questId) = 0;
    // Every character the quest sends the cat to has been spoken to.
    virtual bool OtherNpcDialogue(const std::string& questId) const = 0;

    // --- the world ---
    virtual void AppearItem(const std::string& itemId, engine::Vec2 position) = 0;  // world units
    virtual void AppearSpecialItem(const std::string& specialItemId) = 0;

    // --- progress ---
    virtual void ClearActiveTutorial(const std::string& questIndex) = 0;
    virtual void CheckPassiveTutorial(int likeLevel) = 0;
    virtual void ClearAchievement(const std::string& achievementId, bool isToastShow) = 0;

    // --- screen and sound ---
    virtual void PlayUnderAttackAni() = 0;
    virtual void PlayUnderAttackIdleAni() = 0;
    // PopUpUI shown and PopUpUI::Init with already localised texts.
    virtual void ShowPopUp(const std::string& contents, const std::string& okText, Callback exitCallback,
                           Callback okCallback) = 0;
    virtual void PlaySound(const std::string& soundFileName) = 0;  // one shot; unknown names are silent
};

}  // namespace game
