#pragma once
// The day cycle's progress partners over the real managers, installed as WorldManager::progress by the
// game scene. The characters' calls go to NpcManager::instance (the day's conversations are
// npcDialogueMaxCount plus the stage's dialogueCount, which the world adds from DialogueCount()), the
// save-point steps to SavePointUpgradeManager::instance, the guide and the sleep step to
// TutorialManager::instance, the run's end to EndingManager::instance (a run that lived through its
// last day also meets the tutorial's survive goal). Without an ending manager the run ends on the
// world's run-end notice.
// A manager that is not there (its instance null) is skipped; the save point then stands where the
// first stage puts it.
// A component so it lives exactly as long as the object it is added to (the world manager's).
#include "engine/core/Component.h"
#include "game/world/WorldProgressLink.h"

namespace game {

class GameWorldProgressLink : public engine::Component, public WorldProgressLink {
  public:
    void NpcLoadSaveData() override;
    void NpcSave() override;
    void ActiveNpcs(int today, bool isMorning, int dialogueMaxCount) override;
    void NpcLikeExpDec(int decLikeExp) override;

    void SavePointLoadSaveData() override;
    void SavePointSave() override;
    void UpdateLevel() override;
    void UpdateToast() override;
    void UpdateSavePoint() override;
    int DialogueCount() const override;  // the current stage's dialogueCount
    engine::Vec2 SavePointPosition() const override;

    void ShowTutorial() override;
    void ClearSleepGuide() override;
    void Ending(float life, bool isLastDay) override;
};

}  // namespace game
