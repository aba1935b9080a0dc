// Pins down what Box2D 2.4 itself does with sensors, the reason PhysicsWorld tests trigger overlaps on
// its own after each step. If an upgrade changes any of these, that choice deserves another look.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

struct Counter : b2ContactListener {
    int begins = 0, ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

b2Body* SensorBody(b2World& w, b2BodyType type, b2Vec2 at) {
    b2BodyDef bd;
    bd.type = type;
    bd.position = at;
    b2Body* b = w.CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = true;
    fd.density = 1;
    b->CreateFixture(&fd);
    return b;
}

struct Case {
    const char* name;
    b2BodyType mover;
    int beginsAfterOneStep, beginsAfterTwoSteps;
};

TEST(Box2dSensor, OverlappingSensorsMeetOnlyWithADynamicBody) {
    struct {
        b2BodyType a, b;
        int begins;
    } cases[] = {
        {b2_dynamicBody, b2_staticBody, 1},   {b2_dynamicBody, b2_dynamicBody, 1},
        {b2_kinematicBody, b2_staticBody, 0}, {b2_kinematicBody, b2_kinematicBody, 0},
        {b2_staticBody, b2_staticBody, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "types " << c.a << "/" << c.b);
        b2World w(b2Vec2(0, 0));
        Counter counter;
        w.SetContactListener(&counter);
        SensorBody(w, c.a, {0, 0});
        SensorBody(w, c.b, {0.2f, 0});
        w.Step(1.0f / 50, 8, 3);
        EXPECT_EQ(counter.begins, c.begins);
    }
}

TEST(Box2dSensor, AContactMadeDuringAStepIsReportedAtTheNext) {
    const Case cases[] = {
        // Sensor against sensor is tested, but a body that moves in during a step is seen touching
        // only at the next one.
        {"dynamic sensor into static sensor", b2_dynamicBody, 0, 1},
        // No dynamic body: the pair is never even considered.
        {"kinematic sensor into static sensor", b2_kinematicBody, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b2World w(b2Vec2(0, 0));
        Counter counter;
        w.SetContactListener(&counter);
        SensorBody(w, b2_staticBody, {0, 0});
        // 1.5 apart, then 1 unit in one step: overlapping by half after the first step.
        b2Body* mover = SensorBody(w, c.mover, {1.5f, 0});
        mover->SetLinearVelocity({-50, 0});
        w.Step(1.0f / 50, 8, 3);
        EXPECT_EQ(counter.begins, c.beginsAfterOneStep);
        mover->SetLinearVelocity({0, 0});
        w.Step(1.0f / 50, 8, 3);
        EXPECT_EQ(counter.begins, c.beginsAfterTwoSteps);
    }
}

TEST(Box2dSensor, SleepingDynamicBodyStillTouchesWhatIsAlreadyThere) {
    // A body that fell asleep keeps its contacts, but one that appears on top of it is not seen until
    // something wakes it: the reason dynamic bodies never sleep here.
    b2World w(b2Vec2(0, 0));
    Counter counter;
    w.SetContactListener(&counter);
    b2Body* cat = SensorBody(w, b2_dynamicBody, {0, 0});
    for (int i = 0; i < 100; ++i) w.Step(1.0f / 50, 8, 3);
    ASSERT_FALSE(cat->IsAwake());
    SensorBody(w, b2_staticBody, {0.2f, 0});
    for (int i = 0; i < 5; ++i) w.Step(1.0f / 50, 8, 3);
    EXPECT_EQ(counter.begins, 0);
}

}  // namespace
