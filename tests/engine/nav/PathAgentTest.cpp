#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class PathAgentTest : public ::testing::Test {
  protected:
    Runtime rt;
    PhysicsWorld& physics = rt.AddSystem<PhysicsWorld>();
    NavGrid& grid = rt.AddSystem<NavGrid>(rt, NavGridDef{{-6, -6, 12, 12}, 0.25f});

    GameObject* Walker(Vec2 at, bool withBody) {
        GameObject* g = rt.CreateObject("cat");
        g->SetPosition({at.x, at.y, 0});
        if (withBody) {
            g->AddComponent<Rigidbody>();
            g->AddComponent<BoxCollider>(BoxColliderDef{{0.3f, 0.3f}});
        }
        return g;
    }
    GameObject* Marker(Vec2 at) {
        GameObject* g = rt.CreateObject("marker");
        g->SetPosition({at.x, at.y, 0});
        return g;
    }
    void Wall(Vec2 centre, Vec2 size) {
        GameObject* g = rt.CreateObject("wall");
        g->SetPosition({centre.x, centre.y, 0});
        g->AddComponent<BoxCollider>(BoxColliderDef{size});
    }
    // Steps until the agent arrives; returns the number of fixed steps taken (or -1).
    int RunUntilArrived(PathAgent* a, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            rt.Frame(1.0 / 50);
            if (a->reachedEndOfPath()) return i;
        }
        return -1;
    }
};

TEST_F(PathAgentTest, WalksAtMaxSpeedAndStopsOnTheTarget) {
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "rigidbody" : "transform");
        GameObject* cat = Walker({-2, 0}, withBody);
        auto* agent = cat->AddComponent<PathAgent>();
        agent->maxSpeed = 2;
        agent->SetDestination({1, 0});
        rt.Frame(1.0 / 50);
        EXPECT_NEAR(agent->velocity().x, 2.0f, 1e-3f);
        EXPECT_NEAR(agent->velocity().y, 0.0f, 1e-3f);
        int steps = RunUntilArrived(agent);
        EXPECT_NEAR(steps, 75, 2);  // 3 units at 2 u/s at 50 steps a second
        EXPECT_NEAR(cat->position().x, 1.0f, agent->endReachedDistance);
        rt.Frame(1.0 / 50);
        EXPECT_EQ(agent->velocity(), Vec2(0, 0));
        if (withBody) {
            EXPECT_EQ(cat->GetComponent<Rigidbody>()->velocity(), Vec2(0, 0));
        }
        rt.Destroy(cat);
        rt.Frame(1.0 / 50);
    }
}

TEST_F(PathAgentTest, FollowsAMovingTargetAroundAWall) {
    Wall({0, -1}, {0.5f, 10});  // open only above y = 4
    // The walker's body is 0.3 across: without clearance the taut path drags it over the wall's
    // corner and it sticks there.
    NavGridDef def = grid.def();
    def.clearance = 0.25f;
    ASSERT_TRUE(grid.Configure(def));
    grid.ScanNow();
    GameObject* cat = Walker({-2, 0}, true);
    GameObject* marker = Marker({2, 0});
    auto* agent = cat->AddComponent<PathAgent>();
    agent->maxSpeed = 3;
    agent->SetTarget(marker);
    ASSERT_GT(RunUntilArrived(agent), 0);
    EXPECT_LT(Vec2::Distance(cat->position().xy(), {2, 0}), 0.1f);
    // A target nudged within its cell keeps the plan; one moved to another cell re-plans.
    const Vec2 end = agent->path().points.back();
    marker->SetPosition({2.05f, 0.05f, 0});
    rt.Frame(1.0 / 50);
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_EQ(agent->path().points.back(), end);
    float speedSeen = 0;
    marker->SetPosition({-2, -3, 0});
    EXPECT_FALSE(agent->reachedEndOfPath());
    for (int i = 0; i < 400 && !agent->reachedEndOfPath(); ++i) {
        rt.Frame(1.0 / 50);
        speedSeen = std::max(speedSeen, agent->velocity().Length());
        if (agent->reachedEndOfPath()) break;
    }
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_LT(Vec2::Distance(cat->position().xy(), {-2, -3}), 0.1f);
    EXPECT_NEAR(speedSeen, 3.0f, 1e-3f);  // never faster than maxSpeed, and at it on the way
}

TEST_F(PathAgentTest, UnreachableTargetEndsAtTheNearestPoint) {
    Wall({1.5f, 0}, {2, 2});  // x in [0.5, 2.5]; the target sits inside it
    grid.ScanNow();
    GameObject* cat = Walker({-3, 0}, false);
    auto* agent = cat->AddComponent<PathAgent>();
    agent->maxSpeed = 4;
    agent->SetDestination({1, 0.1f});
    ASSERT_GT(RunUntilArrived(agent), 0);
    EXPECT_FALSE(agent->path().complete);
    EXPECT_NEAR(cat->position().x, 0.375f, 0.06f);  // the free cell against the wall's face
}

TEST_F(PathAgentTest, StoppedOrDisabledAgentHoldsStillAndReportsNoVelocity) {
    GameObject* cat = Walker({0, 0}, true);
    auto* rb = cat->GetComponent<Rigidbody>();
    auto* agent = cat->AddComponent<PathAgent>();
    agent->maxSpeed = 2;
    agent->SetDestination({4, 0});
    rt.Frame(1.0 / 50);
    ASSERT_GT(agent->velocity().x, 0.0f);

    agent->isStopped = true;
    rt.Frame(1.0 / 50);
    float x = cat->position().x;
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 50);
    EXPECT_EQ(agent->velocity(), Vec2(0, 0));
    EXPECT_EQ(cat->position().x, x);
    EXPECT_FALSE(agent->reachedEndOfPath());

    // Switched off, the body is left to someone else (the joystick) and does not drift.
    agent->isStopped = false;
    rt.Frame(1.0 / 50);
    agent->SetEnabled(false);
    x = cat->position().x;
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 50);
    EXPECT_EQ(cat->position().x, x);
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    rb->MovePosition({x, 1});
    rt.Frame(1.0 / 50);
    EXPECT_NEAR(cat->position().y, 1.0f, 1e-4f);

    // Back on, it plans from where the body now is.
    agent->SetEnabled(true);
    ASSERT_GT(RunUntilArrived(agent), 0);
    EXPECT_NEAR(cat->position().x, 4.0f, 0.06f);
    EXPECT_NEAR(cat->position().y, 0.0f, 0.06f);
}

}  // namespace
