#pragma once
// The day cycle's view of the real cat: forwards each WorldCatLink call to Player. "Control" is the
// cat's own enabled switch, as in every other place that stops the cat from being steered.
#include "game/world/WorldCatLink.h"

namespace game {

class Player;

class GameWorldCatLink : public WorldCatLink {
  public:
    explicit GameWorldCatLink(Player& player) : player_(player) {}  // not owned; must outlive this

    engine::GameObject* CatObject() override;
    void LoadSaveData() override;
    void GameStart(engine::Vec2 startPosition, bool rainy) override;
    void Sleep(bool isNightOver) override;
    bool NightOverIsDead() override;
    void StopTime() override;
    void StartTime() override;
    void TargetPositionToCurrentPosition() override;
    void SetControl(bool enabled) override;
    void SetPosition(engine::Vec2 position) override;  // keeps the cat's depth
    float Life() const override;

  private:
    Player& player_;
};

}  // namespace game
