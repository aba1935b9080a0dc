#pragma once
// A car driving its route by its animation. Events of the driving animation turn it: each of the four
// direction calls shows the matching picture and the hit area of that direction (tag "Car"). Its own
// trigger area plays the car sound when the cat comes close. Frozen while the world clock stops, and
// held back while its traffic (CarTraffic) makes it wait at a crossing or behind another car.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/world/CarRoute.h"

namespace engine {
class Animator;
class AnimatorController;
class Collider;
class GameObject;
class Picture;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct CarDef {
    std::shared_ptr<const engine::AnimatorController> driving;  // the route (see CarRoute); may be null
    CarRouteDef route;  // what `driving` was built from, for the traffic; no points: the car never waits
    std::string leftBottomSpriteFileName = "car_red_left_bottom";
    std::string rightTopSpriteFileName = "car_red_right_top";
    std::string carSoundFileName = "car_horn";
    engine::Vec2 hitAreaSize{1.3f, 0.7f};  // world units, each direction's box
    float proximityRadius = 2.5f;          // world units: where the horn sounds
};

class CarTraffic;

class Car : public engine::Behaviour {
  public:
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_CAR = "Car";

    // "Car": sprite (pictures from GameData), animator with `def.driving`, its own trigger circle,
    // this component, and the four hit areas "leftBottom", "leftTop", "rightBottom", "rightTop"
    // (tagged "Car", box triggers), the bottom-left one shown.
    static engine::Prefab Template(CarDef def);

    // The car's hit areas, one per direction (child objects tagged "Car"); may be null.
    engine::GameObject* leftBottomCollider = nullptr;
    engine::GameObject* leftTopCollider = nullptr;
    engine::GameObject* rightBottomCollider = nullptr;
    engine::GameObject* rightTopCollider = nullptr;
    // The car seen driving toward the bottom-left and toward the top-right (mirrored for the others).
    std::shared_ptr<engine::Picture> leftBottomSprite;
    std::shared_ptr<engine::Picture> rightTopSprite;
    std::string carSoundFileName = "car_horn";

    void UpdateLeftBottom();
    void UpdateLeftTop();
    void UpdateRightBottom();
    void UpdateRightTop();
    // Animation speed 1 when active, 0 otherwise.
    void SetActiveAniamtor(bool active);

    // --- traffic ---
    CarTraffic* traffic = nullptr;  // set by the traffic that drives it; may be null
    const CarRouteDef& route() const { return route_; }
    engine::Vec2 hitAreaSize() const { return hitAreaSize_; }
    // World units along the route in this pass of the drive: 0 at the first point, the route's length
    // while it waits at the end.
    float Travelled() const;
    // Waiting for the traffic: the drive stands still as under a stopped clock, and goes on where it
    // was when let go (unless the clock is stopped).
    void SetYield(bool yield);
    bool IsYielding() const { return yielding_; }
    bool IsRunning() const { return running_; }

    // Registers the four direction events on the object's Animator.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void ShowDirection(const std::shared_ptr<engine::Picture>& picture, bool mirrored,
                       engine::GameObject* collider);

    void ApplySpeed();

    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Animator* animator_ = nullptr;
    CarRouteDef route_;
    float routeLength_ = 0;
    engine::Vec2 hitAreaSize_{1.3f, 0.7f};
    bool running_ = true;  // the clock's say (SetActiveAniamtor)
    bool yielding_ = false;
};

}  // namespace game
