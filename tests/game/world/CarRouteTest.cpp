// Cars driving their routes: position along the legs, the turn events, freezing, route errors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "game/world/Car.h"
#include "game/world/CarRoute.h"

namespace game {
namespace {

TEST(CarRoute, DrivesTheLegsAtItsSpeedAndTurnsAtEachCorner) {
    engine::Runtime runtime;
    std::string error;
    CarRouteDef route;
    route.points = {{0, 0}, {-4, -2}, {-8, 0}};  // down-left, then up-left; legs of √20 units
    route.speed = 2;
    auto driving = CarRoute::Build(route, "test", error);
    ASSERT_TRUE(driving) << error;
    CarDef def;
    def.driving = driving;
    engine::GameObject* root = runtime.Instantiate(Car::Template(def));
    Car* car = root->GetComponent<Car>();
    // Seconds for one leg: √20 units at 2 units per second, about 2.24 s.
    const double leg = std::sqrt(20.0) / 2;

    auto runFor = [&](double seconds) {
        // The small slack keeps rounding in the summed time from adding an extra frame. Each run
        // still rounds up to whole frames of 0.01 s, or 0.02 units of travel, which the 0.05
        // tolerances absorb.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) runtime.Frame(0.01);
    };
    runFor(leg / 2);
    EXPECT_NEAR(root->position().x, -2, 0.05);
    EXPECT_NEAR(root->position().y, -1, 0.05);
    EXPECT_TRUE(car->leftBottomCollider->activeSelf());
    // One and a half legs are now driven, so the car is midway along the second leg and past the
    // corner.
    runFor(leg);
    EXPECT_TRUE(car->leftTopCollider->activeSelf());
    EXPECT_FALSE(car->leftBottomCollider->activeSelf());

    car->SetActiveAniamtor(false);  // the world clock stopped
    const engine::Vec3 frozen = root->position();
    // A car still driving would cover 2 units in this second.
    runFor(1);
    EXPECT_EQ(root->position(), frozen);
    car->SetActiveAniamtor(true);
    runFor(leg);  // past the end of an open route: back at the start, heading down-left again
    EXPECT_NEAR(root->position().x, -2, 0.05);
    EXPECT_NEAR(root->position().y, -1, 0.05);
    EXPECT_TRUE(car->leftBottomCollider->activeSelf());
}

// The sign of the x step picks Left or Right and the sign of the y step picks Bottom or Top.
TEST(CarRoute, DirectionsByQuadrantAndBrokenRoutesNamed) {
    EXPECT_STREQ(CarRoute::DirectionEvent({0, 0}, {-1, -1}), "UpdateLeftBottom");
    EXPECT_STREQ(CarRoute::DirectionEvent({0, 0}, {-1, 1}), "UpdateLeftTop");
    EXPECT_STREQ(CarRoute::DirectionEvent({0, 0}, {1, -1}), "UpdateRightBottom");
    EXPECT_STREQ(CarRoute::DirectionEvent({0, 0}, {1, 1}), "UpdateRightTop");

    struct Broken {
        CarRouteDef def;
        const char* message;
    };
    // Each route breaks a single rule, so the message can only come from that check. Points are
    // counted from zero: in the third case the repeated {1, 1} is point 2.
    const Broken cases[] = {
        {{{{0, 0}}, 3, false, 0}, "needs at least two points, has 1"},
        {{{{0, 0}, {1, 1}}, 0, false, 0}, "speed must be above 0"},
        {{{{0, 0}, {1, 1}, {1, 1}}, 3, false, 0}, "point 2 repeats the one before it"},
        {{{{0, 0}, {1, 1}}, 3, false, -1}, "waitAtEnd must be 0 or more"},
    };
    for (const Broken& b : cases) {
        std::string error;
        EXPECT_FALSE(CarRoute::Build(b.def, "north street", error));
        EXPECT_EQ(error, std::string("car route \"north street\": ") + b.message);
    }
}

}  // namespace
}  // namespace game
