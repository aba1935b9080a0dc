#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, BodyCrossingATriggerBeginsAndEndsOnceOnBothSides) {
    // Cat 0.5 wide moving right at 5 u/s (0.1 per step) through an item 1 wide at x = 2:
    // the areas overlap while the cat's centre is within (1.25, 2.75).
    Item("item", {2, 0});
    Rigidbody* cat = Cat({0, 0});
    cat->SetVelocity({5, 0});
    std::vector<float> enteredAt, exitedAt;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        for (const std::string& line : TakeLog()) {
            if (line == "cat enter item")
                enteredAt.push_back(cat->position().x);
            else if (line == "cat exit item")
                exitedAt.push_back(cat->position().x);
            else if (line != "item enter cat" && line != "item exit cat")
                ADD_FAILURE() << line;
        }
    }
    ASSERT_EQ(enteredAt.size(), 1u);
    ASSERT_EQ(exitedAt.size(), 1u);
    // Reported in the very step that made or broke the overlap (within the solver's 0.01 skin).
    EXPECT_NEAR(enteredAt[0], 1.3f, 0.051f);
    EXPECT_NEAR(exitedAt[0], 2.8f, 0.051f);
    EXPECT_EQ(world.contactCount(), 0u);
}

// A hand-moved trigger creeping up on a wall, and a bar turning into it on the spot: the step that
// makes the overlap reports it, however long the two were apart before.
TEST_F(ContactTest, CreepingAndTurningTriggersEnterInTheStepThatTouches) {
    Wall("wall", {3, 0}, {1, 1});  // left edge at x = 2.5
    GameObject* creeper = Item("creeper", {0, 0});
    int enteredAt = -1;
    for (int step = 1; step <= 12 && enteredAt < 0; ++step) {
        creeper->SetPosition({0.25f * step, 0, 0});
        Steps(1);
        if (!TakeLog().empty()) enteredAt = step;
    }
    EXPECT_EQ(enteredAt, 8);  // right edge at 2.5

    // The bar at 45 degrees passes 0.11 below the wall's lower right corner (3.5, -0.5), well inside
    // the wall's bounds; standing up on the spot it pierces the wall.
    GameObject* bar = Item("bar", {0, -1.3f}, {4, 0.2f});
    bar->SetLocalRotation(45);
    bar->SetPosition({3, -1.3f, 0});
    Steps(3);
    EXPECT_THAT(TakeLog(), IsEmpty());
    bar->SetLocalRotation(90);
    Steps(1);
    EXPECT_THAT(TakeLog(), ElementsAre("bar enter wall"));
}

// A trigger creeping along meets what was built, shown or grown beside it after it set off, and
// keeps touching it while it creeps on.
TEST_F(ContactTest, NeighboursThatAppearOrGrowNextToAMovingTriggerAreMet) {
    GameObject* creeper = Item("creeper", {0, 0});
    float x = 0;
    auto creep = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            x += 0.001f;
            creeper->SetPosition({x, 0, 0});
            Steps(1);
        }
        return TakeLog();
    };
    creep(2);
    Wall("new wall", {0.6f, 0}, {0.4f, 0.4f});  // built overlapping it
    EXPECT_THAT(creep(1), ElementsAre("creeper enter new wall"));
    EXPECT_THAT(creep(3), IsEmpty());

    GameObject* shown = Wall("shown", {-0.6f, 0}, {0.4f, 0.4f});
    shown->SetActive(false);
    creep(1);
    shown->SetActive(true);
    EXPECT_THAT(creep(1), ElementsAre("creeper enter shown"));
    EXPECT_THAT(creep(3), IsEmpty());

    GameObject* grower = Wall("grower", {0, 1.2f}, {0.4f, 0.4f});  // 0.5 above the creeper's top
    EXPECT_THAT(creep(2), IsEmpty());
    grower->SetLocalScale({4, 4});  // now reaching down to y = 0.4
    EXPECT_THAT(creep(1), ElementsAre("creeper enter grower"));
    EXPECT_THAT(creep(3), IsEmpty());

    // Standing still now, it is found by what is built on it, and by a tap.
    Wall("late wall", {x, -0.6f}, {0.4f, 0.4f});
    Steps(1);
    EXPECT_THAT(TakeLog(), ElementsAre("creeper enter late wall"));
    EXPECT_EQ(world.OverlapPoint({x + 0.3f, 0.3f}), creeper->GetComponent<Collider>());
    EXPECT_EQ(world.OverlapPoint({x + 0.3f, 0.3f}, PointQuery{.includeTriggers = false}), nullptr);
}

// Round and square triggers against square and round solids, around the edges and corners where a
// shortcut would go wrong. The skin Box2D gives boxes (0.01 each) counts as part of them.
TEST_F(ContactTest, CirclesAndBoxesTouchExactlyWhereTheyMeet) {
    struct Case {
        const char* name;
        bool circle;  // the trigger: a circle of radius 0.3, else a 0.6 square turned `turn` degrees
        float turn;
        Vec2 at;
        bool roundWall;  // the solid at the origin: a circle of radius 0.5, else a 1 x 1 square
        bool touches;
    };
    const Case cases[] = {
        {"circle deep in the box", true, 0, {0.2f, 0.1f}, false, true},
        {"circle over the right face", true, 0, {0.75f, 0}, false, true},
        {"circle clear of the right face", true, 0, {0.85f, 0}, false, false},
        {"circle off the corner, within both faces' reach", true, 0, {0.75f, 0.75f}, false, false},
        {"circle on the corner", true, 0, {0.7f, 0.7f}, false, true},
        {"circle against circle", true, 0, {0.77f, 0}, true, true},
        {"circle beside circle", true, 0, {0.83f, 0}, true, false},
        {"square turned into the corner", false, 45, {0.5f + 0.3f * 1.4142f - 0.05f, 0.5f}, false, true},
        {"square turned, short of the corner",
         false,
         45,
         {0.5f + 0.3f * 1.4142f + 0.05f, 0.5f},
         false,
         false},
        {"square's corner in the circle", false, 45, {0.5f + 0.3f * 1.4142f - 0.05f, 0}, true, true},
        {"square's corner short of the circle", false, 45, {0.5f + 0.3f * 1.4142f + 0.05f, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime local;
        PhysicsWorld& w = local.AddSystem<PhysicsWorld>();
        GameObject* wall = local.CreateObject("wall");
        if (c.roundWall)
            wall->AddComponent<CircleCollider>(CircleColliderDef{0.5f, {}, false});
        else
            wall->AddComponent<BoxCollider>(BoxColliderDef{{1, 1}, {}, false, false});
        GameObject* t = local.CreateObject("trigger");
        t->SetLocalRotation(c.turn);
        Collider* trigger =
            c.circle
                ? static_cast<Collider*>(t->AddComponent<CircleCollider>(CircleColliderDef{0.3f, {}, true}))
                : t->AddComponent<BoxCollider>(BoxColliderDef{{0.6f, 0.6f}, {}, true, false});
        // Moved in from afar over two steps, and then standing there for a third.
        t->SetPosition({c.at.x + 5, c.at.y, 0});
        local.Frame(1.0 / 50);
        t->SetPosition({c.at.x, c.at.y, 0});
        local.Frame(1.0 / 50);
        EXPECT_EQ(w.IsTouching(*trigger, *wall->GetComponent<Collider>()), c.touches);
        local.Frame(1.0 / 50);
        EXPECT_EQ(w.IsTouching(*trigger, *wall->GetComponent<Collider>()), c.touches);
    }
}

TEST_F(ContactTest, BothSidesHearOfBeginAndEnd) {
    Item("item", {0.6f, 0});
    Rigidbody* cat = Cat({0, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));
    cat->MovePosition({-3, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat exit item", "item exit cat"));
}

TEST_F(ContactTest, WhichPairsReport) {
    // Sensor against sensor is the normal case and must work for every way a cat can be moved.
    struct Case {
        const char* name;
        BodyType catBody;  // Static here means "no Rigidbody, moved by its transform"
        bool catTrigger, itemTrigger;
        bool reports;
    };
    const Case cases[] = {
        {"dynamic trigger on trigger", BodyType::Dynamic, true, true, true},
        {"kinematic trigger on trigger", BodyType::Kinematic, true, true, true},
        {"transform-moved trigger on trigger", BodyType::Static, true, true, true},
        {"solid dynamic body on trigger", BodyType::Dynamic, false, true, true},
        {"trigger on solid wall", BodyType::Kinematic, true, false, true},
        {"two solids only block", BodyType::Kinematic, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt2;
        rt2.AddSystem<PhysicsWorld>();
        std::vector<std::string> events;
        GameObject* item = rt2.CreateObject("item");
        BoxColliderDef id;
        id.isTrigger = c.itemTrigger;
        item->AddComponent<BoxCollider>(id);
        item->AddComponent<ContactLog>(&events);
        GameObject* cat = rt2.CreateObject("cat");
        cat->SetPosition({3, 0, 0});
        if (c.catBody != BodyType::Static) cat->AddComponent<Rigidbody>(RigidbodyDef{c.catBody});
        BoxColliderDef cd;
        cd.size = {0.5f, 0.5f};
        cd.isTrigger = c.catTrigger;
        cat->AddComponent<BoxCollider>(cd);
        rt2.Frame(1.0 / 50);
        cat->SetPosition({0.2f, 0.4f, 0});  // a hand move teleports bodies too
        rt2.Frame(1.0 / 50);
        if (c.reports)
            EXPECT_THAT(events, ElementsAre("item enter cat"));
        else
            EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(ContactTest, TwoStillStaticTriggersNeverReport) {
    Item("a", {0, 0});
    Item("b", {0.5f, 0});
    Steps(3);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ContactTest, HiddenObjectLeavesSilentlyAndReentersWhenShown) {
    GameObject* item = Item("item", {0, 0});
    Cat({0, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));

    item->SetActive(false);
    Steps(3);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(world.contactCount(), 0u);

    item->SetActive(true);
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));

    // A disabled collider and a destroyed object go the same silent way.
    item->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    item->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));
    rt.Destroy(item);
    Steps(2);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(ContactTest, HidingTheCatWhileTouchingThenShowingItElsewhere) {
    Item("item", {0, 0});
    Rigidbody* cat = Cat({0, 0});
    Steps(1);
    TakeLog();
    cat->gameObject()->SetActive(false);
    cat->gameObject()->SetPosition({5, 0, 0});
    Steps(1);
    cat->gameObject()->SetActive(true);
    Steps(2);
    EXPECT_THAT(TakeLog(), IsEmpty());  // it comes back away from the item: nothing to begin or end
    cat->gameObject()->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));
}

// Hides its own object at the first contact, as a cat run over by a car is taken off the street.
class HideSelf : public Behaviour {
  public:
    void OnTriggerEnter(Collider&) override {
        gameObject()->SetActive(false);
        ++calls;
    }
    int calls = 0;
};

TEST_F(ContactTest, HidingFromInsideAContactCallbackDropsTheEventsStillPending) {
    Item("a", {0, 0});
    Item("b", {0.1f, 0});
    Rigidbody* cat = Cat({0, 0});
    auto* hide = cat->gameObject()->AddComponent<HideSelf>();
    Steps(1);
    // Two contacts began in that step; once the cat is hidden nothing more about it goes out, on
    // either side, and it leaves both contacts without exits.
    EXPECT_EQ(hide->calls, 1);
    int catSide = 0;
    for (const std::string& line : log) catSide += line.rfind("cat", 0) == 0;
    EXPECT_EQ(catSide, 1);
    EXPECT_LE(log.size(), 2u);
    TakeLog();
    Steps(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(world.contactCount(), 0u);
}

TEST_F(ContactTest, ResizingAColliderChangesContacts) {
    GameObject* item = Item("item", {2, 0}, {1, 1});
    Cat({0, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    auto* box = item->GetComponent<BoxCollider>();
    box->SetSize({4, 1});  // now reaches x = 0..4
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));
    box->SetSize({1, 1});
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat exit item", "item exit cat"));
    box->SetSize({0, 0});  // degenerate: touches nothing, even at the cat's centre
    item->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), IsEmpty());

    // A circle grown over the cat (a supplier sized once its sprite is known).
    GameObject* supplier = Object("supplier", {1.5f, 0});
    CircleColliderDef cd;
    cd.radius = 0.5f;
    cd.isTrigger = true;
    auto* circle = supplier->AddComponent<CircleCollider>(cd);
    supplier->AddComponent<ContactLog>(&log);
    Steps(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    circle->SetRadius(1.4f);
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter supplier", "supplier enter cat"));
}

TEST_F(ContactTest, ScaleOfTheObjectScalesItsCollider) {
    GameObject* item = Item("item", {2, 0});
    Cat({0, 0});
    Steps(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    item->SetLocalScale({-4, 1});  // mirrored and wide: 4 units across
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("cat enter item", "item enter cat"));
}

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, DynamicBodyPushedDiagonallyIntoAWallSlidesAlongIt) {
    Wall("wall", {2, 0}, {1, 20});  // its face at x = 1.5
    Rigidbody* cat = Cat({0, 0}, 0.5f, true);
    for (int i = 0; i < 50; ++i) {
        cat->SetVelocity({2, 2});  // a script sets it every step, as the joystick does
        Steps(1);
    }
    Vec2 p = cat->position();
    EXPECT_NEAR(p.x, 1.25f, 0.03f);  // stopped by the wall face
    EXPECT_NEAR(p.y, 2.0f, 0.1f);    // one second at 2 u/s along it, no friction
    EXPECT_NEAR(cat->velocity().x, 0.0f, 0.05f);
    EXPECT_NEAR(cat->velocity().y, 2.0f, 0.05f);
}

TEST_F(BodyTest, MovePositionReachesItsTargetUnlessAWallIsInTheWay) {
    Rigidbody* kin = Cat({0, 0}, 0.5f, true, BodyType::Kinematic);
    kin->MovePosition({0.3f, -0.2f});
    Steps(1);
    EXPECT_EQ(kin->position(), Vec2(0.3f, -0.2f));
    Steps(1);
    EXPECT_EQ(kin->position(), Vec2(0.3f, -0.2f));  // one step only; no velocity left behind

    Wall("wall", {0, 5}, {20, 1});  // lower face at y = 4.5
    GameObject* g = Object("walker", {0, 3});
    auto* rb = g->AddComponent<Rigidbody>();
    Box(g, {0.5f, 0.5f}, false);
    for (int i = 0; i < 30; ++i) {
        rb->MovePosition(rb->position() + Vec2{0.05f, 0.05f});
        Steps(1);
    }
    EXPECT_NEAR(rb->position().y, 4.25f, 0.03f);
    EXPECT_NEAR(rb->position().x, 1.5f, 0.05f);
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
}

TEST_F(BodyTest, HandMovedBodyTeleportsAndChildrenFollowTheirParent) {
    Rigidbody* cat = Cat({0, 0});
    GameObject* child = rt.CreateObject("nose", cat->gameObject());
    child->SetLocalPosition({1, 0, 0});
    Box(child, {0.2f, 0.2f}, true);
    child->AddComponent<ContactLog>(&log);
    Item("item", {6, 0}, {0.5f, 0.5f});
    cat->gameObject()->SetPosition({4, 0, 0});
    Steps(1);
    EXPECT_EQ(cat->position(), Vec2(4, 0));
    cat->SetVelocity({50, 0});  // one unit in a step: the nose reaches the item at x = 6
    Steps(1);
    EXPECT_THAT(TakeLog(), UnorderedElementsAre("nose enter item", "item enter nose"));
}

TEST_F(BodyTest, RigidbodyAddedLaterTakesOverTheCollidersOfItsObject) {
    GameObject* g = Object("crate", {0, 0});
    Box(g, {0.5f, 0.5f}, false);
    Wall("wall", {2, 0}, {1, 5});
    Steps(1);
    auto* rb = g->AddComponent<Rigidbody>();
    for (int i = 0; i < 50; ++i) {
        rb->SetVelocity({3, 0});
        Steps(1);
    }
    EXPECT_NEAR(rb->position().x, 1.25f, 0.03f);
    rb->SetEnabled(false);  // back to a plain static collider where it stands
    Steps(1);
    EXPECT_EQ(world.colliderCount(), 2u);
    EXPECT_NEAR(g->GetComponent<BoxCollider>()->bounds().center().x, 1.25f, 0.03f);
}

using PointQueryTest = PhysicsFixture;

TEST_F(PointQueryTest, PicksTheColliderDrawnOnTop) {
    auto withSprite = [&](GameObject* g, int layer, int order) {
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sortingLayer = layer;
        s->orderInLayer = order;
    };
    GameObject* ground = Wall("ground", {0, 0}, {10, 10});  // no sprite: behind everything
    GameObject* low = Item("low", {0, 0.3f});
    withSprite(low, 0, 5);
    GameObject* front = Item("front", {0, -0.3f});  // same layer and order, lower on screen
    withSprite(front, 0, 5);
    EXPECT_EQ(world.OverlapPoint({0, 0})->gameObject(), front);
    withSprite(low, 0, 6);
    low->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(world.OverlapPoint({0, 0})->gameObject(), front);  // the first sprite decides: order 5

    // An icon whose sprite sits on its parent, on a higher layer.
    GameObject* npc = Object("npc", {3, 3});
    withSprite(npc, 2, 0);
    GameObject* icon = rt.CreateObject("icon", npc);
    icon->SetPosition({0, 2, 0});
    Box(icon, {1, 1}, true);
    EXPECT_EQ(world.OverlapPoint({0, 0})->gameObject(), front);
    icon->SetPosition({0, 0, 0});  // moved this frame: the query sees where it is now
    EXPECT_EQ(world.OverlapPoint({0, 0})->gameObject(), icon);

    EXPECT_EQ(world.OverlapPoint({0, 0}, {.includeTriggers = false})->gameObject(), ground);
    low->SetTag("Item");
    EXPECT_EQ(world.OverlapPoint({0, 0}, {.tag = "Item"})->gameObject(), low);
    EXPECT_EQ(world.OverlapPoint({0, 0}, {.includeTriggers = false, .tag = "Item"}), nullptr);
    EXPECT_EQ(world.OverlapPoint({20, 20}), nullptr);
    icon->SetActive(false);
    EXPECT_EQ(world.OverlapPointAll({0, 0}).size(), 3u);
}

TEST_F(PointQueryTest, ShapesAreExact) {
    struct Case {
        const char* name;
        Vec2 point;
        bool inside;
    };
    // A vertical capsule 1 x 3 at the origin: end circles of radius 0.5 centred at y = +-1.
    GameObject* g = Object("capsule", {0, 0});
    CapsuleColliderDef cd;
    cd.size = {1, 3};
    g->AddComponent<CapsuleCollider>(cd);
    const Case cases[] = {
        {"middle", {0.45f, 0}, true},
        {"top of the cap", {0, 1.45f}, true},
        {"cut-off corner", {0.45f, 1.45f}, false},
        {"beyond the side", {0.55f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(world.OverlapPoint(c.point) != nullptr, c.inside);
    }
    auto* cap = g->GetComponent<CapsuleCollider>();
    cap->SetDirection(CapsuleDirection::Horizontal);  // the caps now span the 3 high side: a circle
    EXPECT_EQ(world.OverlapPoint({1.4f, 0}) != nullptr, true);
    EXPECT_EQ(world.OverlapPoint({1.2f, 1.2f}) != nullptr, false);
    cap->SetSize({3, 1});
    EXPECT_EQ(world.OverlapPoint({1.4f, 0}) != nullptr, true);
    EXPECT_EQ(world.OverlapPoint({1.45f, 0.45f}) != nullptr, false);
}

TEST_F(PointQueryTest, CollidersFollowMovedRotatedAndScaledAncestors) {
    // A 1 x 0.2 bar two levels under a root at (2, 1) turned a quarter and scaled twice: the bar stands
    // 2 x 0.4 upright, centred at (2, 3).
    GameObject* root = Object("root", {2, 1});
    root->SetLocalRotation(90);
    root->SetLocalScale({2, 2});
    GameObject* arm = rt.CreateObject("arm", root);
    arm->SetLocalPosition({1, 0, 0});
    GameObject* bar = rt.CreateObject("bar", arm);
    Box(bar, {1, 0.2f}, false);
    const Vec2 centre = bar->position().xy();
    EXPECT_NEAR(centre.x, 2, 1e-5);
    EXPECT_NEAR(centre.y, 3, 1e-5);
    EXPECT_NE(world.OverlapPoint(centre + Vec2(0.1f, 0.9f)), nullptr);
    EXPECT_EQ(world.OverlapPoint(centre + Vec2(0.3f, 0)), nullptr);

    // Only the root changes: the bar lies flat again, 2 to the right of it.
    root->SetLocalRotation(0);
    EXPECT_NE(world.OverlapPoint({4.9f, 1.1f}), nullptr);
    EXPECT_EQ(world.OverlapPoint(centre + Vec2(0.1f, 0.9f)), nullptr);
}

TEST_F(PointQueryTest, CollidersFollowAnAncestorMovedToAnotherParent) {
    GameObject* left = Object("left", {0, 0});
    GameObject* right = Object("right", {10, 0});
    GameObject* post = rt.CreateObject("post", left);
    Box(rt.CreateObject("bar", post), {1, 1}, false);
    EXPECT_NE(world.OverlapPoint({0, 0}), nullptr);

    post->SetParent(right, false);
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(world.OverlapPoint({10, 0}), nullptr);
    // It now moves with its new parent only.
    left->SetPosition({-5, 0, 0});
    right->SetPosition({20, 0, 0});
    EXPECT_NE(world.OverlapPoint({20, 0}), nullptr);
    EXPECT_EQ(world.OverlapPoint({10, 0}), nullptr);
}

TEST(PhysicsWorldLifetime, CollidersOutliveARemovedWorld) {
    Runtime rt;
    rt.AddSystem<PhysicsWorld>();
    GameObject* g = rt.CreateObject("item");
    auto* box = g->AddComponent<BoxCollider>();
    EXPECT_TRUE(box->inWorld());
    rt.RemoveSystem<PhysicsWorld>();
    EXPECT_FALSE(box->inWorld());
    box->SetSize({2, 2});
    g->SetActive(false);
    g->SetActive(true);  // no world to join: stays out
    EXPECT_FALSE(box->inWorld());
    rt.Frame(1.0 / 50);
}

}  // namespace
