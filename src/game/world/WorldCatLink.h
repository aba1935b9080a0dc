#pragma once
// The cat as the day cycle drives it. Installed by the game loader as WorldManager::cat; an adapter
// over Player does the work. While no cat is linked the day runs without one: nobody is placed, woken,
// put to sleep or penalised, and a missed night never kills.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class WorldCatLink {
  public:
    virtual ~WorldCatLink() = default;
    // The cat's scene object (the play camera rides it); may be null.
    virtual engine::GameObject* CatObject() = 0;
    virtual void LoadSaveData() = 0;
    // Morning: placed at `startPosition` (world units), awake, with the rainy-day drain when `rainy`.
    virtual void GameStart(engine::Vec2 startPosition, bool rainy) = 0;
    // Lies down; recovers and saves its record unless the night ran out.
    virtual void Sleep(bool isNightOver) = 0;
    // Applies the missed-night penalty; true when life is 0 or less afterwards.
    virtual bool NightOverIsDead() = 0;
    // Its own timers (vitals drain, blink, grace period).
    virtual void StopTime() = 0;
    virtual void StartTime() = 0;
    // Its walk target becomes where it stands.
    virtual void TargetPositionToCurrentPosition() = 0;
    // Taps, joystick and keys steer the cat only while control is on.
    virtual void SetControl(bool enabled) = 0;
    virtual void SetPosition(engine::Vec2 position) = 0;
    virtual float Life() const = 0;
};

}  // namespace game
