#include "game/world/CarTraffic.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/audio/AudioChannel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavGrid.h"
#include "game/sound/SoundManager.h"
#include "game/world/Car.h"
#include "game/world/WorldCatLink.h"
#include "game/world/WorldManager.h"
#include "game/world/WorldSound.h"

namespace game {

using engine::Vec2;

namespace {
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Across the lane, a car this far off the line of the one behind is in another lane.
constexpr float LANE_HALF_WIDTH = 0.35f;
}  // namespace

CarTraffic::CarTraffic(CarTrafficDef def) : def_(std::move(def)) {}

void CarTraffic::Add(Car& car) {
    car.traffic = this;
    const CarRouteDef& route = car.route();
    if (route.points.size() < 2) return;
    CarLane lane;
    lane.points = route.points;
    if (route.closed) lane.points.push_back(route.points.front());
    lane.hitSize = car.hitAreaSize();
    Driver d;
    d.car = &car;
    d.lane = lanes_.Add(std::move(lane));
    d.speed = route.speed;
    drivers_.push_back(d);
}

void CarTraffic::Awake() {
    hum_ = gameObject()->CreateChild("CarHum")->AddComponent<engine::AudioChannel>();
    hum_->SetLoop(true);
}

void CarTraffic::Update() {
    Direct();
    Hum();
}

const CarCrossingZone* CarTraffic::ZoneOf(const Driver& d, int crossing) const {
    for (const CarCrossingZone& z : lanes_.Crossings()[size_t(d.lane)])
        if (z.crossing == crossing) return &z;
    return nullptr;
}

// `other` drives ahead of `d` in the same lane and the same way, closer than the gap. Two cars on the
// very same spot (two routes starting together) are told apart by their order: the later one waits.
bool CarTraffic::IsBehind(const Driver& d, const Driver& other) const {
    if (Dot(d.heading, other.heading) < 0.5f) return false;
    const Vec2 rel = other.position - d.position;
    if (std::abs(Cross(d.heading, rel)) > LANE_HALF_WIDTH) return false;
    const float ahead = Dot(rel, d.heading);
    if (std::abs(ahead) <= 1e-3f) return &other < &d;
    return ahead > 0 && ahead < def_.followGap;
}

void CarTraffic::Direct() {
    ++frame_;
    const std::vector<std::vector<CarCrossingZone>>& crossings = lanes_.Crossings();
    for (Driver& d : drivers_) {
        Car* car = d.car.Get();
        if (!car) continue;
        d.travelled = car->Travelled();
        d.position = car->gameObject()->position().xy();
        d.heading = lanes_.HeadingAt(d.lane, d.travelled);
    }

    // Who is in which crossing: a car that was let in holds it until it has left, and a car found inside
    // one (it drove in before it was ever asked) holds it as well.
    std::vector<bool> occupied(size_t(lanes_.crossingCount()), false);
    for (Driver& d : drivers_) {
        if (!d.car) continue;
        if (d.claimed >= 0) {
            const CarCrossingZone* z = ZoneOf(d, d.claimed);
            if (!z || d.travelled < z->enter - def_.askBand || d.travelled >= z->exit) d.claimed = -1;
        }
        if (d.claimed >= 0) occupied[size_t(d.claimed)] = true;
        for (const CarCrossingZone& z : crossings[size_t(d.lane)])
            if (d.travelled >= z.enter && d.travelled < z.exit) occupied[size_t(z.crossing)] = true;
    }

    struct Ask {
        int since;
        size_t index;
        int crossing;
    };
    std::vector<Ask> asks;
    std::vector<bool> yield(drivers_.size(), false);
    for (size_t i = 0; i < drivers_.size(); ++i) {
        Driver& d = drivers_[i];
        if (!d.car) continue;
        for (const Driver& other : drivers_)
            if (&other != &d && other.car && IsBehind(d, other)) yield[i] = true;
        // At the end of an open street the car starts over at its first point: not onto a car there.
        if (!yield[i] && d.travelled + d.speed * engine::Time::deltaTime() >= lanes_.Length(d.lane) - 1e-4f) {
            Driver start = d;
            start.position = lanes_.PointAt(d.lane, 0);
            start.heading = lanes_.HeadingAt(d.lane, 0);
            for (const Driver& other : drivers_)
                if (&other != &d && other.car &&
                    (IsBehind(start, other) || Vec2::Distance(start.position, other.position) < 1e-3f))
                    yield[i] = true;
        }
        int asking = -1;
        for (const CarCrossingZone& z : crossings[size_t(d.lane)])
            if (z.crossing != d.claimed && d.travelled >= z.enter - def_.askBand && d.travelled < z.enter)
                asking = z.crossing;
        if (asking < 0) {
            d.waitingSince = -1;
            continue;
        }
        if (d.waitingSince < 0) d.waitingSince = frame_;
        // Held up behind another car, it does not claim the crossing it could not drive into.
        if (yield[i]) continue;
        asks.push_back({d.waitingSince, i, asking});
    }
    std::sort(asks.begin(), asks.end(), [](const Ask& a, const Ask& b) {
        return std::tie(a.since, a.index) < std::tie(b.since, b.index);
    });
    for (const Ask& ask : asks) {
        Driver& d = drivers_[ask.index];
        if (occupied[size_t(ask.crossing)]) {
            yield[ask.index] = true;
            continue;
        }
        occupied[size_t(ask.crossing)] = true;
        d.claimed = ask.crossing;
        d.waitingSince = -1;
    }
    for (size_t i = 0; i < drivers_.size(); ++i)
        if (Car* car = drivers_[i].car.Get()) car->SetYield(yield[i]);
}

float CarTraffic::HumLevelAt(float distance) const {
    if (!(distance < def_.hearRadius)) return 0;
    const float span = std::max(def_.hearRadius - def_.loudRadius, 1e-3f);
    const float t = std::clamp((def_.hearRadius - distance) / span, 0.0f, 1.0f);
    return def_.humLevel * t * t;  // heard late and faint, then fast: the ear's sense of a car coming
}

void CarTraffic::Hum() {
    engine::GameObject* ear = listener.Get();
    // The world's cat hears the cars only while its day runs: behind the title and the sleep screen the
    // town drives on without it.
    const WorldManager* world = WorldManager::instance;
    if (!ear && world && world->isDecTime && world->links.cat) ear = world->links.cat->CatObject();
    humLevel_ = 0;
    if (ear && ear->activeInHierarchy()) {
        const Vec2 at = ear->position().xy();
        for (const Driver& d : drivers_) {
            const Car* car = d.car.Get();
            // A frozen car (the clock stopped for a window) is silent; one waiting at a crossing idles.
            if (!car || !car->IsRunning() || !car->gameObject()->activeInHierarchy()) continue;
            humLevel_ =
                std::max(humLevel_, HumLevelAt(Vec2::Distance(at, car->gameObject()->position().xy())));
        }
    }
    if (!hum_) return;
    SoundManager* sound = SoundManager::instance;
    const bool effectsOn = sound && !sound->SFXSources.empty() && sound->SFXSources.front()->enabled();
    const float volume = effectsOn ? humLevel_ * sound->effectsVolume : 0.0f;
    if (volume <= 0) {
        if (hum_->isPlaying()) hum_->Stop();
        return;
    }
    hum_->SetVolume(volume);
    if (!hum_->isPlaying()) {
        if (!hum_->clip()) hum_->SetClip(WorldSound::Clip(def_.humSoundFileName));
        hum_->Play();
    }
}

std::optional<Vec2> CarTraffic::KerbOutOfLanes(const Car* car, Vec2 cat) const {
    if (lanes_.IsClear(cat, def_.catMargin)) return std::nullopt;
    // Across the car's way, to the side the cat stands on: a push, not a throw along the road.
    Vec2 preferred;
    if (car) {
        const Vec2 from = car->gameObject()->position().xy();
        const Vec2 heading = [&] {
            for (const Driver& d : drivers_)
                if (d.car.Get() == car) return lanes_.HeadingAt(d.lane, car->Travelled());
            return Vec2{};
        }();
        const Vec2 away = cat - from;
        preferred = away - heading * Dot(away, heading);
        if (preferred.LengthSquared() < 1e-6f) preferred = {-heading.y, heading.x};
    }
    const engine::NavGrid* grid = runtime().GetSystem<engine::NavGrid>();
    auto reachable = [grid, cat](Vec2 p) {
        return !grid || (grid->IsWalkable(p) && grid->HasLineOfSight(cat, p));
    };
    if (auto spot = lanes_.NearestClear(cat, def_.catMargin, def_.pushReach, preferred, reachable))
        return spot;
    if (!grid) return std::nullopt;
    // The cat stood where the grid keeps its clearance from a wall: any walkable spot will do.
    return lanes_.NearestClear(cat, def_.catMargin, def_.pushReach, preferred,
                               [grid](Vec2 p) { return grid->IsWalkable(p); });
}

}  // namespace game
