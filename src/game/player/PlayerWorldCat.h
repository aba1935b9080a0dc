#pragma once
// The cat as the world's day cycle drives it (WorldManager::cat): each call goes to the Player.
// Control and the cat's own time are one switch here: a suspended cat neither drains nor steers, so
// SetControl(false) suspends it and control comes back with the next StartTime.
#include "game/world/WorldCat.h"

namespace game {

class Player;

class PlayerWorldCat : public WorldCat {
  public:
    explicit PlayerWorldCat(Player& player) : player_(player) {}

    engine::GameObject* CatObject() override;
    void LoadSaveData() override;
    void GameStart(engine::Vec2 startPosition, bool rainy) override;
    void Sleep(bool isNightOver) override;
    bool NightOverIsDead() override;
    void StopTime() override;
    void StartTime() override;
    void TargetPositionToCurrentPosition() override;
    void SetControl(bool enabled) override;
    void SetPosition(engine::Vec2 position) override;
    float Life() const override;

  private:
    Player& player_;
};

}  // namespace game
