#pragma once
// The managers of characters, save-point upgrades, tutorials and endings, as the day cycle calls
// them. Installed as WorldManager::progress; an adapter over those managers does the work.
// While none is linked: no character is activated, loaded, saved or penalised for stealing; the save point
// stays where the first stage's record puts it (savePointPosition); no tutorial is shown; the run's end shows
// nothing beyond what the caller does.
#include "engine/core/Math.h"

namespace game {

class WorldProgressLink {
  public:
    virtual ~WorldProgressLink() = default;
    // Characters.
    virtual void NpcLoadSaveData() = 0;
    virtual void NpcSave() = 0;
    virtual void ActiveNpcs(int today, bool isMorning, int dialogueMaxCount) = 0;
    // The stealing penalty for every character marked for it, present or not.
    virtual void NpcLikeExpDec(int decLikeExp) = 0;
    // Save-point upgrades.
    virtual void SavePointLoadSaveData() = 0;
    virtual void SavePointSave() = 0;
    virtual void UpdateLevel() = 0;
    virtual void UpdateToast() = 0;
    virtual void UpdateSavePoint() = 0;
    virtual int DialogueCount() const = 0;               // extra conversations of the current stage
    virtual engine::Vec2 SavePointPosition() const = 0;  // world units
    // Tutorials.
    virtual void ShowTutorial() = 0;
    virtual void ClearSleepGuide() = 0;  // the "go to sleep" step is done
    // Endings: the run is over with the cat's life and whether the last day was reached.
    virtual void Ending(float life, bool isLastDay) = 0;
};

}  // namespace game
