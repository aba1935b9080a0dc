#pragma once
// The cat's world link in the game: the day clock and special items through a WorldManager, and the
// touched objects through their world components (Item, SpecialItem, ItemSupplier, InteractionIcon,
// and a car's traffic for where its hit pushes the cat).
// An object without the component its tag promises is a scene fault: pick-ups then give nothing, a
// supplier reads as empty, and an icon stays as it is.
#include "game/player/PlayerWorldLink.h"

namespace game {

class WorldManager;

class GamePlayerWorldLink : public PlayerWorldLink {
  public:
    explicit GamePlayerWorldLink(WorldManager& world) : world_(world) {}

    void StopTime() override;
    void StartTime() override;
    void Sleep(bool isNightOver) override;
    void Ending() override;
    int Day() const override;
    void DisappearSpecialItem(const std::string& itemId) override;
    void AppearSpecialItem(const std::string& itemId) override;
    std::optional<std::string> TakeItem(engine::GameObject& item) override;
    std::optional<std::string> TakeSpecialItem(engine::GameObject& specialItem) override;
    int SupplyCount(engine::GameObject& supplier) override;
    bool IsSteal(engine::GameObject& supplier) override;
    std::optional<std::string> SupplyItem(engine::GameObject& supplier) override;
    void ShowInteractionIcon(engine::GameObject& icon) override;
    void HideInteractionIcon(engine::GameObject& icon) override;
    std::optional<engine::Vec2> KerbOutOfLanes(engine::GameObject& carArea, engine::Vec2 cat) override;

  private:
    WorldManager& world_;
};

}  // namespace game
