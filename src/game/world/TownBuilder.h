#pragma once
// Builds the town of a TownMapData under one root object "Town": the ground and buildings, scenery,
// street lights (hidden until night, drawn above the night tint), traffic lights with their animation, the
// two sets of signs, see-through roofs and tree tops, walls as solid areas the path grid also avoids, and the
// cars on their routes with their traffic (CarTraffic, on the root). What the world manager drives is
// handed back in TownObjects.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/world/TownMap.h"

namespace engine {
class Animator;
class GameObject;
class Runtime;
}  // namespace engine

namespace game {

class Car;
class WorldManager;

struct TownObjects {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> lightObjects;
    std::vector<engine::Animator*> trafficLights;
    std::vector<Car*> cars;
    std::vector<engine::GameObject*> localizedKrObjects;
    std::vector<engine::GameObject*> localizedjpObjects;
    std::optional<engine::Vec2> savePoint;
    engine::GameObject* backgroundCamera = nullptr;  // "BackgroundCamera": the town behind the screens

    // Hands the lights, traffic lights, cars, signs and background camera to the world manager (before its
    // Awake, so the first language check already sees the signs).
    void InstallInto(WorldManager& world) const;
};

class TownBuilder {
  public:
    static constexpr const char* TAG_ALPHA_OBJECT = "AlphaObject";
    static constexpr int GROUND_LAYER = -10;    // under everything that stands in the town
    static constexpr float WALL_STRIP = 0.25f;  // walls are laid as strips this tall (one grid cell)

    // Builds the town as a scene root. Pictures and controllers come from GameData by name; a name the
    // game does not have is a fault: nothing stays built and `error` names the map object.
    static std::optional<TownObjects> Build(engine::Runtime& runtime, const TownMapData& map,
                                            std::string& error);
};

}  // namespace game
