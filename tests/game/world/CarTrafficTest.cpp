// Cars as traffic: lanes and crossings as plain geometry, one car at a time through a crossing (four
// arriving at once included), the engine hum rising as a car nears the cat, and where a hit pushes the
// cat; then the same over the shipped town, its path grid and a long run of its cars.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/loader/GameScene.h"
#include "game/world/Car.h"
#include "game/world/CarLanes.h"
#include "game/world/CarRoute.h"
#include "game/world/CarTraffic.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"

namespace game {
namespace {

using engine::Vec2;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Two cars' hit boxes (standing on their pivots) overlap.
bool Touch(const Car& a, const Car& b) {
    const Vec2 pa = a.gameObject()->position().xy(), pb = b.gameObject()->position().xy();
    const Vec2 size = a.hitAreaSize();
    return std::abs(pa.x - pb.x) < size.x && std::abs(pa.y - pb.y) < size.y;
}

// A junction of two roads on the town's diagonals, each with a lane either way half a lane's width
// off its middle line: four one-way streets whose cars, at equal speed, all arrive at once.
std::vector<CarRouteDef> Plus(float reach, float speed) {
    const Vec2 ne = Vec2{2, 1}.Normalized(), nw = Vec2{-2, 1}.Normalized();
    std::vector<CarRouteDef> routes;
    for (Vec2 d : {ne, ne * -1, nw, nw * -1}) {
        const Vec2 side = Vec2{d.y, -d.x} * 0.56f;  // drive on the right
        routes.push_back({{side - d * reach, side + d * reach}, speed, false, 0});
    }
    return routes;
}

// Two cars that must not overlap: meeting at an angle, or one running into the other in its lane.
// Cars side by side in the two lanes of one road pass close by, and that is all right.
bool MustKeepApart(const CarLanes& lanes, const Car& a, int laneA, const Car& b, int laneB) {
    const Vec2 da = lanes.HeadingAt(laneA, a.Travelled()), db = lanes.HeadingAt(laneB, b.Travelled());
    const Vec2 rel = b.gameObject()->position().xy() - a.gameObject()->position().xy();
    const bool sameLane = da.x * db.x + da.y * db.y > 0.5f && std::abs(Cross(da, rel)) < 0.35f;
    return std::abs(Cross(da, db)) >= 0.5f || sameLane;
}

TEST(CarLanes, CrossingsAreWhereLanesMeetAtAnAngleAndCloseMeetsAreOne) {
    CarLanes plus;
    for (const CarRouteDef& r : Plus(10, 3)) plus.Add({r.points});
    ASSERT_EQ(plus.crossingCount(), 1) << "the four meets of a junction are one crossing";
    for (int lane = 0; lane < 4; ++lane) {
        ASSERT_EQ(plus.Crossings()[size_t(lane)].size(), 1u);
        const CarCrossingZone& z = plus.Crossings()[size_t(lane)][0];
        // From a clearance before the first lane it meets to a clearance past the last.
        EXPECT_LT(z.enter, 10 - CarLanes::CROSSING_CLEARANCE);
        EXPECT_GT(z.exit, 10 + CarLanes::CROSSING_CLEARANCE);
        EXPECT_LT(z.exit - z.enter, 2 * CarLanes::CROSSING_CLEARANCE + 2);
    }

    CarLanes road;  // two lanes side by side, and a car that drives one of them too: no crossing
    road.Add({{{-10, -5}, {10, 5}}});
    road.Add({{{10, 5.5f}, {-10, -4.5f}}});
    road.Add({{{-10, -5}, {10, 5}}});
    EXPECT_EQ(road.crossingCount(), 0);

    CarLanes two;  // one street crossed by two others far apart: two crossings, in order along it
    two.Add({{{-20, 0}, {20, 0}}});
    two.Add({{{10, -5}, {10, 5}}});
    two.Add({{{-10, 5}, {-10, -5}}});
    ASSERT_EQ(two.crossingCount(), 2);
    ASSERT_EQ(two.Crossings()[0].size(), 2u);
    EXPECT_LT(two.Crossings()[0][0].exit, two.Crossings()[0][1].enter);
}

TEST(CarLanes, NearestClearSpotIsOutsideEveryLaneTowardThePreferredSide) {
    CarLanes lanes;
    lanes.Add({{{-10, 0}, {10, 0}}});  // a car covers [x ± 0.65] × [0, 0.7] above the line
    const float margin = 0.43f;        // so the lane is clear below y -0.43 and above 1.13
    EXPECT_FALSE(lanes.IsClear({0, 0.3f}, margin));
    EXPECT_FALSE(lanes.IsClear({0, -0.4f}, margin));
    EXPECT_TRUE(lanes.IsClear({0, -0.5f}, margin));
    EXPECT_TRUE(lanes.IsClear({0, 1.2f}, margin));

    struct Case {
        const char* what;
        Vec2 from, preferred;
        float wallAbove;  // y from which a building stands (nothing is accepted there)
        float y;          // where the spot is expected, ± one step
    };
    const Case cases[] = {
        {"nearer below", {0, 0.1f}, {0, 1}, 99, -0.45f},
        {"nearer above", {0, 0.6f}, {0, -1}, 99, 1.15f},
        {"a tie goes the preferred way", {0, 0.35f}, {0, 1}, 99, 1.15f},
        {"a building above sends it below", {0, 0.6f}, {0, 1}, 1.0f, -0.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto spot =
            lanes.NearestClear(c.from, margin, 3, c.preferred, [&c](Vec2 p) { return p.y < c.wallAbove; });
        ASSERT_TRUE(spot);
        EXPECT_TRUE(lanes.IsClear(*spot, margin));
        EXPECT_NEAR(spot->x, c.from.x, 0.06);
        EXPECT_NEAR(spot->y, c.y, 0.06);
    }
    EXPECT_FALSE(lanes.NearestClear({0, 0.3f}, margin, 3, {0, 1}, [](Vec2) { return false; }))
        << "nowhere to stand: the cat stays";
    EXPECT_EQ(lanes.NearestClear({0, 3}, margin, 3, {0, 1}), std::optional<Vec2>(Vec2{0, 3}));
}

// Cars on hand-made routes under one traffic, in a runtime of their own.
struct Traffic {
    engine::Runtime runtime;
    CarTraffic* traffic = nullptr;
    std::vector<Car*> cars;

    void Build(const std::vector<CarRouteDef>& routes, const CarTrafficDef& def = {}) {
        traffic = runtime.CreateObject("Traffic")->AddComponent<CarTraffic>(def);
        for (size_t i = 0; i < routes.size(); ++i) {
            std::string error;
            CarDef car;
            car.driving = CarRoute::Build(routes[i], "route " + std::to_string(i), error);
            EXPECT_TRUE(car.driving) << error;
            car.route = routes[i];
            cars.push_back(runtime.Instantiate(Car::Template(car))->GetComponent<Car>());
            traffic->Add(*cars.back());
        }
    }
    void Run(double seconds, const std::function<void()>& eachFrame = {}) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            runtime.Frame(1.0 / 60);
            if (eachFrame) eachFrame();
        }
    }
};

TEST(CarTraffic, FourCarsArrivingAtOnceGoThroughOneAtATimeAndKeepGoing) {
    auto run = [](std::vector<Vec2>& trace) {
        Traffic t;
        t.Build(Plus(6, 3));
        std::vector<int> passes(4, 0);
        std::vector<float> last(4, 0);
        std::vector<double> waited(4, 0), longestWait(4, 0);
        int touches = 0;
        t.Run(120, [&] {
            for (size_t i = 0; i < 4; ++i) {
                const Car& a = *t.cars[i];
                if (a.Travelled() + 1 < last[i]) ++passes[i];  // back at the start
                last[i] = a.Travelled();
                waited[i] = a.IsYielding() ? waited[i] + 1.0 / 60 : 0;
                longestWait[i] = std::max(longestWait[i], waited[i]);
                trace.push_back(a.gameObject()->position().xy());
                for (size_t j = i + 1; j < 4; ++j)
                    touches += MustKeepApart(t.traffic->lanes(), a, int(i), *t.cars[j], int(j)) &&
                               Touch(a, *t.cars[j]);
            }
        });
        EXPECT_EQ(touches, 0) << "frames on which two cars overlapped";
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_GE(passes[i], 12) << "car " << i << " drove its 12-unit street fewer times than expected";
            EXPECT_LT(longestWait[i], 6.0) << "car " << i;
        }
    };
    std::vector<Vec2> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second) << "the same arrivals give the same order every time";
}

TEST(CarTraffic, ACarKeepsItsDistanceBehindASlowerOneInItsLane) {
    // Two cars setting off together down one street, the faster one second: it waits, then follows.
    Traffic t;
    t.Build({{{{0, 0}, {40, 20}}, 2, false, 0}, {{{0, 0}, {40, 20}}, 3, false, 0}});
    float closest = 99;
    t.Run(1);
    t.Run(11, [&] {
        closest = std::min(closest, Vec2::Distance(t.cars[0]->gameObject()->position().xy(),
                                                   t.cars[1]->gameObject()->position().xy()));
    });
    EXPECT_GE(closest, CarTrafficDef{}.followGap - 0.1f);
    EXPECT_LE(closest, CarTrafficDef{}.followGap + 0.1f) << "it caught up and then followed";
}

TEST(CarTraffic, TheHumRisesAsTheCarNearsAndIsSilentWhenNoneIsNearOrRunning) {
    // One car driving straight at a cat standing 12 units down the road, at 2 units a second.
    Traffic t;
    t.Build({{{{-12, 0}, {12, 0}}, 2, false, 0}});
    Car* car = t.cars[0];
    CarTraffic* traffic = t.traffic;
    engine::GameObject* cat = t.runtime.CreateObject("Cat");
    traffic->listener = cat;
    std::vector<float> levels;
    t.Run(5.98, [&] { levels.push_back(traffic->HumLevel()); });  // from 12 units away to beside it
    EXPECT_EQ(levels.front(), 0) << "no car within earshot";
    for (size_t i = 1; i < levels.size(); ++i) ASSERT_GE(levels[i], levels[i - 1]) << "frame " << i;
    EXPECT_NEAR(levels.back(), CarTrafficDef{}.humLevel, 1e-3) << "loudest beside the cat";
    EXPECT_LT(traffic->HumLevelAt(5), traffic->HumLevelAt(3));

    car->SetActiveAniamtor(false);  // the clock stopped for a window: the car is silent
    t.Run(0.1);
    EXPECT_EQ(traffic->HumLevel(), 0);
    car->SetActiveAniamtor(true);
    cat->SetActive(false);  // no cat in the town: nobody to hear it
    t.Run(0.1);
    EXPECT_EQ(traffic->HumLevel(), 0);
}

// The shipped town as the game builds it, with the path grid the loader lays over it.
class TownTrafficTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Runtime> runtime;
    engine::NavGrid* grid = nullptr;
    std::optional<TownObjects> town;
    CarTraffic* traffic = nullptr;

    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Configure(std::string(ALLEYPAW_DATA_DIR) + "/cipher.json"), "");
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{7});
        runtime->AddSystem<engine::PhysicsWorld>();
        GameDataDef def;
        def.dataFolder = ALLEYPAW_DATA_DIR;
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        for (int i = 0; i < 600 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            runtime->Frame(1.0 / 60);
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        std::string error;
        auto map = TownMap::Load(std::string(ALLEYPAW_DATA_DIR) + "/" + TOWN_MAP_FILE, error);
        ASSERT_TRUE(map) << error;
        town = TownBuilder::Build(*runtime, *map, error);
        ASSERT_TRUE(town) << error;
        traffic = town->root->GetComponent<CarTraffic>();
        ASSERT_NE(traffic, nullptr);
        grid = &runtime->AddSystem<engine::NavGrid>(
            *runtime, engine::NavGridDef{TownArea(*map), TOWN_GRID_CELL, TOWN_GRID_CLEARANCE});
        grid->ScanNow();
    }
    void TearDown() override {
        runtime.reset();
        SecureStore::Reset();
    }
};

TEST_F(TownTrafficTest, AHitAnywhereOnARoadPushesTheCatOntoWalkableGroundOutsideEveryLane) {
    const CarLanes& lanes = traffic->lanes();
    ASSERT_GE(lanes.size(), 4);
    const float margin = CarTrafficDef{}.catMargin;
    int tried = 0;
    std::string faults;
    for (int lane = 0; lane < lanes.size(); ++lane) {
        const Car* car = town->cars[size_t(lane)];
        for (float s = 0; s <= lanes.Length(lane); s += 0.5f) {
            // The cat where the car's box meets it: on the lane, and a little to either side of it.
            for (Vec2 off : {Vec2{0, 0.35f}, Vec2{0.4f, 0.1f}, Vec2{-0.4f, 0.6f}}) {
                const Vec2 cat = lanes.PointAt(lane, s) + off;
                if (!grid->IsWalkable(cat)) continue;  // off the map's ground or on a bridge's rail
                ++tried;
                const std::optional<Vec2> kerb = traffic->KerbOutOfLanes(car, cat);
                if (kerb && lanes.IsClear(*kerb, margin) && grid->IsWalkable(*kerb)) continue;
                faults += "\n  lane " + std::to_string(lane) + " at " + std::to_string(s) + ": " +
                          (kerb ? "landed in a lane or off the ground" : "nowhere to go");
            }
        }
    }
    EXPECT_GT(tried, 200);
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST_F(TownTrafficTest, ALongRunOfTheTownsCarsHasNoOverlapAtCrossingsAndNoCarStuck) {
    ASSERT_GE(traffic->lanes().crossingCount(), 2) << "the junction and the side street's corner";
    const size_t n = town->cars.size();
    std::vector<double> waited(n, 0), longestWait(n, 0);
    std::vector<float> last(n, 0);
    std::vector<int> passes(n, 0);
    std::string overlaps;
    const double step = 1.0 / 30;
    for (double t = 0; t < 600; t += step) {
        runtime->Frame(step);
        for (size_t i = 0; i < n; ++i) {
            const Car& a = *town->cars[i];
            if (a.Travelled() + 1 < last[i]) ++passes[i];
            last[i] = a.Travelled();
            waited[i] = a.IsYielding() ? waited[i] + step : 0;
            longestWait[i] = std::max(longestWait[i], waited[i]);
            for (size_t j = i + 1; j < n; ++j) {
                const Car& b = *town->cars[j];
                // Two routes setting off together from one spot off the map's edge stand there on each
                // other until the first has drawn ahead: the day's first half second.
                if (t < 1) continue;
                if (MustKeepApart(traffic->lanes(), a, int(i), b, int(j)) && Touch(a, b) &&
                    overlaps.size() < 600)
                    overlaps += "\n  " + a.gameObject()->name() + " and " + b.gameObject()->name() + " at " +
                                std::to_string(t) + " s";
            }
        }
    }
    EXPECT_TRUE(overlaps.empty()) << overlaps;
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(town->cars[i]->gameObject()->name());
        EXPECT_GE(passes[i], 10) << "a car drives its street at least every minute";
        EXPECT_LT(longestWait[i], 15.0);
    }
}

}  // namespace
}  // namespace game
