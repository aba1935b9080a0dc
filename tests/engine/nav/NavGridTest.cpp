#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class NavGridTest : public ::testing::Test {
  protected:
    Runtime rt;
    PhysicsWorld& physics = rt.AddSystem<PhysicsWorld>();
    NavGrid& grid = rt.AddSystem<NavGrid>(rt, NavGridDef{{-5, -5, 10, 10}, 0.5f});

    GameObject* Block(Vec2 centre, Vec2 size, bool trigger = false, bool obstacle = false) {
        GameObject* g = rt.CreateObject("block");
        g->SetPosition({centre.x, centre.y, 0});
        g->AddComponent<BoxCollider>(BoxColliderDef{size, {}, trigger, obstacle});
        return g;
    }
    static float Length(const NavPath& p) {
        float l = 0;
        for (size_t i = 1; i < p.points.size(); ++i) l += Vec2::Distance(p.points[i - 1], p.points[i]);
        return l;
    }
    // Every leg of the path stays on walkable cells.
    void ExpectClear(const NavPath& p) {
        for (size_t i = 1; i < p.points.size(); ++i)
            EXPECT_TRUE(grid.HasLineOfSight(p.points[i - 1], p.points[i])) << "leg " << i;
    }
};

TEST_F(NavGridTest, OpenGroundIsOneStraightLeg) {
    NavPath p = grid.FindPath({-4.2f, -3.9f}, {4.1f, 3.3f});
    ASSERT_TRUE(p.complete);
    ASSERT_EQ(p.points.size(), 2u);
    EXPECT_EQ(p.points.front(), Vec2(-4.2f, -3.9f));
    EXPECT_EQ(p.points.back(), Vec2(4.1f, 3.3f));
}

TEST_F(NavGridTest, GoesAroundAWallOnAShortClearRoute) {
    Block({0, -1}, {0.5f, 8});  // x in [-0.25, 0.25], y in [-5, 3]: open only above y = 3
    grid.ScanNow();
    EXPECT_FALSE(grid.IsWalkable({0, 0}));
    EXPECT_TRUE(grid.IsWalkable({0, 3.25f}));
    NavPath p = grid.FindPath({-2, 0}, {2, 0});
    ASSERT_TRUE(p.complete);
    ExpectClear(p);
    // Pulled taut: a couple of corners over the wall's end instead of a cell-by-cell staircase.
    EXPECT_GT(p.points.size(), 2u);
    EXPECT_LE(p.points.size(), 5u);
    float best = 2 * std::hypot(2.0f, 3.0f);  // over the wall's end corner, as the crow flies
    EXPECT_GE(Length(p), best);
    EXPECT_LE(Length(p), best + 1.5f);
    float top = -10;
    for (Vec2 q : p.points) top = std::max(top, q.y);
    EXPECT_GE(top, 3.0f);
}

TEST_F(NavGridTest, NeverSqueezesThroughADiagonalGap) {
    // Two walls meeting only at the corner (0, 0) close the line x = 0 for a walker that may not cut
    // corners; the right half is out of reach, so the path ends at the nearest cell this side.
    Block({0.25f, -2.5f}, {0.5f, 5});  // x in [0, 0.5], y in [-5, 0]
    Block({-0.25f, 2.5f}, {0.5f, 5});  // x in [-0.5, 0], y in [0, 5]
    grid.ScanNow();
    NavPath p = grid.FindPath({-3, -1}, {3, 1});
    EXPECT_FALSE(p.complete);
    ExpectClear(p);
    ASSERT_FALSE(p.points.empty());
    Vec2 end = p.points.back();
    EXPECT_TRUE(grid.IsWalkable(end));
    EXPECT_LT(end.x, 0.0f);
    // The reachable cell nearest the target: the pocket at the walls' meeting corner.
    EXPECT_NEAR(end.x, -0.25f, 1e-4f);
    EXPECT_NEAR(end.y, -0.25f, 1e-4f);
}

TEST_F(NavGridTest, TargetInsideAWallLeadsToTheNearestWalkableCell) {
    Block({2, 0}, {2, 2});  // x in [1, 3]
    grid.ScanNow();
    NavPath p = grid.FindPath({-3, 0}, {1.4f, 0.1f});  // 0.4 inside the wall's left face
    EXPECT_FALSE(p.complete);
    ExpectClear(p);
    Vec2 end = p.points.back();
    EXPECT_TRUE(grid.IsWalkable(end));
    EXPECT_NEAR(end.x, 0.75f, 1e-4f);  // centre of the free cell just left of the face
    EXPECT_NEAR(end.y, 0.25f, 1e-4f);

    // Starting inside it steps out to the nearest free cell first.
    NavPath out = grid.FindPath({2.8f, 0.1f}, {4.5f, 0});
    EXPECT_TRUE(out.complete);
    ASSERT_GE(out.points.size(), 3u);
    EXPECT_NEAR(out.points[1].x, 3.25f, 1e-4f);
}

TEST_F(NavGridTest, WhatBlocksCells) {
    struct Case {
        const char* name;
        bool trigger, obstacle;
        BodyType body;  // Static: no Rigidbody
        bool blocks;
    };
    const Case cases[] = {
        {"solid scenery", false, false, BodyType::Static, true},
        {"plain trigger", true, false, BodyType::Static, false},
        {"trigger marked obstacle", true, true, BodyType::Static, true},
        {"a walker's own solid body", false, false, BodyType::Dynamic, false},
        {"moving body marked obstacle", false, true, BodyType::Kinematic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Block({1, 1}, {1, 1}, c.trigger, c.obstacle);
        if (c.body != BodyType::Static) g->AddComponent<Rigidbody>(RigidbodyDef{c.body});
        grid.ScanNow();
        EXPECT_EQ(grid.IsWalkable({1, 1}), !c.blocks);
        EXPECT_TRUE(grid.IsWalkable({2.25f, 1}));  // a face on a cell edge leaves the next cell free
        g->SetActive(false);
    }
}

TEST_F(NavGridTest, ClearanceKeepsCellsAwayFromObstacles) {
    Block({0, 0}, {1, 1});  // x in [-0.5, 0.5]
    NavGridDef def = grid.def();
    def.clearance = 0.3f;
    ASSERT_TRUE(grid.Configure(def));
    grid.ScanNow();
    EXPECT_FALSE(grid.IsWalkable({0.75f, 0}));  // cell [0.5, 1] is within 0.3 of the face
    EXPECT_TRUE(grid.IsWalkable({1.25f, 0}));   // cell [1, 1.5] is 0.5 away
}

TEST_F(NavGridTest, RequestedScanRunsAtTheEndOfTheFrame) {
    // A room closed on all sides: nothing outside can be reached until its door is hidden.
    Block({0, 2}, {4, 0.5f});
    Block({0, -2}, {4, 0.5f});
    Block({-2, 0}, {0.5f, 4.5f});
    GameObject* door = Block({2, 0}, {0.5f, 4.5f});
    EXPECT_FALSE(grid.FindPath({0, 0}, {4, 0}).complete);

    door->SetActive(false);
    grid.RequestScan();
    EXPECT_FALSE(grid.FindPath({0, 0}, {4, 0}).complete);  // still the old grid
    uint64_t before = grid.version();
    rt.Frame(1.0 / 60);
    EXPECT_EQ(grid.version(), before + 1);
    NavPath p = grid.FindPath({0, 0}, {4, 0});
    EXPECT_TRUE(p.complete);
    EXPECT_EQ(p.points.size(), 2u);

    rt.Frame(1.0 / 60);
    EXPECT_EQ(grid.version(), before + 1);  // one request, one scan
}

TEST(NavGridSettings, BadSettingsAreRefusedWithAReason) {
    const NavGridDef bad[] = {
        {{0, 0, 10, 10}, 0},       {{0, 0, 10, 10}, NAN},      {{0, 0, -1, 10}, 1},
        {{0, 0, 10, INFINITY}, 1}, {{0, 0, 1000, 1000}, 0.1f}, {{0, 0, 10, 10}, 1, -0.5f},
    };
    Runtime rt;
    NavGrid grid(rt);
    for (const NavGridDef& d : bad) {
        EXPECT_STRNE(NavGrid::Check(d), "");
        EXPECT_FALSE(grid.Configure(d));
    }
    EXPECT_EQ(grid.def().cellSize, NavGridDef{}.cellSize);
    NavGrid fallback(rt, bad[0]);
    EXPECT_EQ(fallback.def().cellSize, NavGridDef{}.cellSize);
    // Without a physics world everything is open.
    EXPECT_TRUE(grid.FindPath({0, 0}, {3, 3}).complete);
}

}  // namespace
