#pragma once
// The characters' links over the running game: WorldManager and its cat, the shell's pop-up and hit
// overlay, the world sounds, the achievements and the tutorial (each skipped while its manager is
// missing).
#include "game/npc/NpcPlayLink.h"

namespace game {

class GameNpcPlayLink : public NpcPlayLink {
  public:
    void StopPlay() override;
    void ResumePlay() override;
    int Day() const override;

    std::optional<std::string> HeldItemId() const override;
    void TakeHeldItem() override;
    void DecLife(float life) override;
    bool IsInDialogueQuest(const std::string& npcId, std::optional<std::string>& questId) override;
    bool IsInQuestCompleteList(const std::string& questId) const override;
    bool IsInQuestList(const std::string& questId) const override;
    void AddQuestList(const std::string& questId) override;
    void QuestClear(const std::string& questId) override;
    bool OtherNpcDialogue(const std::string& questId) const override;

    void AppearItem(const std::string& itemId, engine::Vec2 position) override;
    void AppearSpecialItem(const std::string& specialItemId) override;

    void ClearActiveTutorial(const std::string& questIndex) override;
    void CheckPassiveTutorial(int likeLevel) override;
    void ClearAchievement(const std::string& achievementId, bool isToastShow) override;

    void PlayUnderAttackAni() override;
    void PlayUnderAttackIdleAni() override;
    void ShowPopUp(const std::string& contents, const std::string& okText, Callback exitCallback,
                   Callback okCallback) override;
    void PlaySound(const std::string& soundFileName) override;
};

}  // namespace game
