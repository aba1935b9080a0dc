#pragma once
// What the cat asks of the world: the day clock and the town's objects it touches. The cat reaches
// the world only through this, so its rules run against a recording double in tests and against
// WorldManager and the world objects in the game (GamePlayerWorldLink).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerWorldLink {
  public:
    virtual ~PlayerWorldLink() = default;

    // --- the day clock ---
    virtual void StopTime() = 0;
    virtual void StartTime() = 0;
    virtual void Sleep(bool isNightOver) = 0;
    // Ends the run (the cat died).
    virtual void Ending() = 0;
    virtual int Day() const = 0;  // 1-based during play

    // --- special items in the town, by record id ---
    virtual void DisappearSpecialItem(const std::string& itemId) = 0;
    virtual void AppearSpecialItem(const std::string& itemId) = 0;

    // --- touched objects, given by their scene object ---
    // Food lying in the town: picks it up (sound, hidden) and answers its id; nothing when the object
    // is not food after all (the cat then takes nothing).
    virtual std::optional<std::string> TakeItem(engine::GameObject& item) = 0;
    // A quest object: picks it up (sound, removed from the town) and answers its id, as above.
    virtual std::optional<std::string> TakeSpecialItem(engine::GameObject& specialItem) = 0;
    // A supplier: items left today, whether taking is stealing, and one supply (nothing when empty).
    virtual int SupplyCount(engine::GameObject& supplier) = 0;
    virtual bool IsSteal(engine::GameObject& supplier) = 0;
    virtual std::optional<std::string> SupplyItem(engine::GameObject& supplier) = 0;
    // An interaction icon: fade in when the cat comes near, fade out when it leaves.
    virtual void ShowInteractionIcon(engine::GameObject& icon) = 0;
    virtual void HideInteractionIcon(engine::GameObject& icon) = 0;

    // --- cars ---
    // Where a hit by the car whose hit area is `carArea` puts the cat standing at `cat` (world units):
    // the nearest walkable spot beside the road, clear of every lane; nothing leaves the cat where it is.
    virtual std::optional<engine::Vec2> KerbOutOfLanes(engine::GameObject& carArea, engine::Vec2 cat) = 0;
};

}  // namespace game
