#pragma once
// The town's cars as traffic, so a cat by the road gets a fair chance: it lets one car at a time through
// each crossing (the others wait before it), keeps a car from driving into the one ahead in its lane,
// hums the engine of the car nearest the cat louder as it comes, and tells where a hit puts the cat:
// the nearest walkable spot clear of every lane.
//
// Who goes first is decided every frame in a fixed order: a car that has been waiting longer, then the
// car added first. A car inside a crossing never waits for another crossing car, and a car held up
// behind another never claims a crossing, so the waits can always unwind: no car waits for itself.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/world/CarLanes.h"

namespace engine {
class AudioChannel;
class GameObject;
}  // namespace engine

namespace game {

class Car;

struct CarTrafficDef {
    // World units before a crossing where a car asks to go through, and waits if it may not.
    float askBand = 0.6f;
    // Centre to centre, world units: a car keeps this far behind the one ahead in its lane.
    float followGap = 2.0f;
    // The hum: silent beyond hearRadius, loudest within loudRadius (world units from the cat); its
    // loudest level is humLevel of the effects volume, so it stays under the horn and the music.
    std::string humSoundFileName = "car_engine";
    float hearRadius = 7.0f;
    float loudRadius = 1.2f;
    float humLevel = 0.4f;
    // World units: the cat's body as the push sees it, and how far a hit may push it at most.
    float catMargin = 0.45f;
    float pushReach = 5.0f;
};

class CarTraffic : public engine::Behaviour {
  public:
    explicit CarTraffic(CarTrafficDef def = {});

    // Takes a car into the traffic (its route becomes a lane). Cars are added at set-up, before the
    // first frame; a car without a route is left to drive as it likes.
    void Add(Car& car);
    const CarLanes& lanes() const { return lanes_; }

    // The object the hum is heard from; when null, the cat of the world manager while its clock runs.
    engine::Handle<engine::GameObject> listener;
    // The hum's level now, 0..1 before the effects volume; 0 when no running car is in earshot.
    float HumLevel() const { return humLevel_; }
    // The level at `distance` world units from the nearest car.
    float HumLevelAt(float distance) const;

    // Where a hit by `car` (may be null) puts a cat standing at `cat`: the nearest spot clear of every
    // lane that the path grid lets it stand on and reach in a straight line, preferring the side away
    // from the car. Nothing when the cat is clear already or no such spot lies within pushReach.
    std::optional<engine::Vec2> KerbOutOfLanes(const Car* car, engine::Vec2 cat) const;

    void Awake() override;
    void Update() override;

  private:
    struct Driver {
        engine::Handle<Car> car;
        int lane = -1;
        int claimed = -1;       // crossing it may drive through, -1 for none
        int waitingSince = -1;  // frame it began asking for a crossing, -1 when not waiting
        float speed = 0;        // world units per second along the route
        float travelled = 0;
        engine::Vec2 position, heading;
    };
    void Direct();
    void Hum();
    const CarCrossingZone* ZoneOf(const Driver& d, int crossing) const;
    bool IsBehind(const Driver& d, const Driver& other) const;

    CarTrafficDef def_;
    CarLanes lanes_;
    std::vector<Driver> drivers_;
    int frame_ = 0;
    float humLevel_ = 0;
    engine::AudioChannel* hum_ = nullptr;  // on a child object, lives with this one
};

}  // namespace game
