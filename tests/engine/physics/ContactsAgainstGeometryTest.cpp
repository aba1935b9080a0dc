// The contact pass takes many shortcuts (shared static bodies, remembered gaps, neighbourhoods, kept
// deep overlaps). Here a busy random scene is stepped for a few hundred frames and, after every step,
// every pair whose answer is clear from plain geometry is held to it: the events delivered so far and
// IsTouching must both say "touching" exactly when the shapes overlap. Pairs within a hair of touching
// are left out, since the solver's skin decides those.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

using Pair = std::pair<const Collider*, const Collider*>;

Pair Ordered(const Collider* a, const Collider* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

// Keeps the set of pairs the events say are touching.
class PairLog : public Behaviour {
  public:
    explicit PairLog(std::set<Pair>* touching) : touching_(touching) {}
    void OnTriggerEnter(Collider& other) override { touching_->insert(Ordered(Own(), &other)); }
    void OnTriggerExit(Collider& other) override { touching_->erase(Ordered(Own(), &other)); }

  private:
    const Collider* Own() { return gameObject()->GetComponent<Collider>(); }
    std::set<Pair>* touching_;
};

// One collider's area in world space, built from its object's world transform, shrunk or grown by
// `margin` on every side.
struct WorldShape {
    bool circle = false;
    b2CircleShape c;
    b2PolygonShape p;
    b2Transform xf;
    const b2Shape& shape() const { return circle ? static_cast<const b2Shape&>(c) : p; }
};

WorldShape ShapeOf(const Collider& col, float margin) {
    ColliderShape pieces[Collider::MAX_SHAPES];
    const int n = col.Shapes(pieces);
    EXPECT_EQ(n, 1);
    const GameObject* g = col.gameObject();
    const float scale = std::abs(g->lossyScale().x);  // the scene scales uniformly
    const Vec3 at = g->position();
    WorldShape s;
    s.xf.Set(b2Vec2(at.x, at.y), g->rotation() * float(M_PI) / 180.f);
    const b2Vec2 centre(pieces[0].centre.x * scale, pieces[0].centre.y * scale);
    if (pieces[0].kind == ColliderShape::Kind::Circle) {
        s.circle = true;
        s.c.m_p = centre;
        s.c.m_radius = std::max(0.001f, pieces[0].radius * scale + margin);
    } else {
        s.p.SetAsBox(std::max(0.001f, pieces[0].halfSize.x * scale + margin),
                     std::max(0.001f, pieces[0].halfSize.y * scale + margin), centre, 0);
    }
    return s;
}

// 1 when the shapes plainly overlap, 0 when they are plainly apart, -1 when it is too close to call.
int Geometry(const Collider& a, const Collider& b) {
    constexpr float kMargin = 0.04f;  // several times the solver's 0.01 skin
    const WorldShape innerA = ShapeOf(a, -kMargin), innerB = ShapeOf(b, -kMargin);
    if (b2TestOverlap(&innerA.shape(), 0, &innerB.shape(), 0, innerA.xf, innerB.xf)) return 1;
    const WorldShape outerA = ShapeOf(a, kMargin), outerB = ShapeOf(b, kMargin);
    if (!b2TestOverlap(&outerA.shape(), 0, &outerB.shape(), 0, outerA.xf, outerB.xf)) return 0;
    return -1;
}

struct Thing {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // the few that ride a dynamic body
    bool moves = false;
};

TEST(ContactsAgainstGeometry, ABusyRandomSceneAgreesWithTheShapesAtEveryStep) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        auto chance = [&](float p) { return uniform(0, 1) < p; };

        Runtime rt;
        PhysicsWorld& world = rt.AddSystem<PhysicsWorld>();
        std::set<Pair> touching;
        std::vector<Thing> things;
        auto add = [&](bool moves, bool trigger, bool withBody, GameObject* parent) {
            Thing t;
            t.moves = moves;
            t.object = rt.CreateObject("thing " + std::to_string(things.size()));
            if (parent) t.object->SetParent(parent, false);
            t.object->SetPosition({uniform(-6, 6), uniform(-6, 6), 0});
            t.object->SetLocalRotation(chance(0.5f) ? uniform(0, 180) : 0);
            if (chance(0.3f)) {
                const float s = uniform(0.5f, 2);
                t.object->SetLocalScale({s, s});
            }
            if (withBody) t.body = t.object->AddComponent<Rigidbody>(RigidbodyDef{BodyType::Dynamic});
            if (chance(0.5f))
                t.collider = t.object->AddComponent<CircleCollider>(
                    CircleColliderDef{uniform(0.1f, 0.8f), {}, trigger});
            else
                t.collider = t.object->AddComponent<BoxCollider>(
                    BoxColliderDef{{uniform(0.1f, 2), uniform(0.1f, 2)}, {}, trigger, false});
            t.object->AddComponent<PairLog>(&touching);
            things.push_back(t);
        };
        for (int i = 0; i < 25; ++i) add(false, chance(0.4f), false, nullptr);  // walls and still items
        for (int i = 0; i < 10; ++i) add(true, true, false, nullptr);           // moved by hand
        for (int i = 0; i < 3; ++i) add(true, true, true, nullptr);             // dynamic bodies
        for (int i = 0; i < 3; ++i) add(true, chance(0.5f), false, things[25 + i].object);  // riders

        int checked = 0, touchingSeen = 0;
        for (int step = 0; step < 300; ++step) {
            for (Thing& t : things) {
                if (!t.moves || t.object->parent()) continue;
                if (t.body) {
                    if (step % 20 == 0) t.body->SetVelocity({uniform(-4, 4), uniform(-4, 4)});
                    continue;
                }
                if (chance(0.02f)) t.object->SetActive(!t.object->activeSelf());
                // Every hand-moved object moves every step, and after being shown again, so that it
                // counts as a moving collider from the step it joins the world.
                const Vec3 p = t.object->position();
                if (chance(0.02f))
                    t.object->SetPosition({uniform(-6, 6), uniform(-6, 6), 0});  // a jump
                else
                    t.object->SetPosition({std::clamp(p.x + uniform(-0.3f, 0.3f), -7.f, 7.f),
                                           std::clamp(p.y + uniform(-0.3f, 0.3f), -7.f, 7.f), 0});
                if (chance(0.05f)) t.object->SetLocalRotation(uniform(0, 180));
                if (chance(0.03f)) {
                    const float s = uniform(0.5f, 2);
                    t.object->SetLocalScale({s, s});
                }
            }
            // What left the world dropped its contacts without events.
            for (const Thing& t : things)
                if (!t.collider->inWorld())
                    std::erase_if(touching, [&](const Pair& pr) {
                        return pr.first == t.collider || pr.second == t.collider;
                    });
            rt.Frame(1.0 / 50);

            for (size_t i = 0; i < things.size(); ++i) {
                for (size_t j = i + 1; j < things.size(); ++j) {
                    const Thing &a = things[i], &b = things[j];
                    if (!a.moves && !b.moves) continue;
                    if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
                    if (a.object == b.object) continue;
                    const bool inWorld = a.collider->inWorld() && b.collider->inWorld();
                    const int expected = inWorld ? Geometry(*a.collider, *b.collider) : 0;
                    if (expected < 0) continue;
                    ++checked;
                    touchingSeen += expected;
                    const Pair pr = Ordered(a.collider, b.collider);
                    ASSERT_EQ(touching.count(pr), size_t(expected))
                        << "events, step " << step << ": " << a.object->name() << " / " << b.object->name();
                    ASSERT_EQ(world.IsTouching(*a.collider, *b.collider), expected == 1)
                        << "IsTouching, step " << step << ": " << a.object->name() << " / "
                        << b.object->name();
                }
            }
        }
        // The scene must really exercise both answers.
        EXPECT_GT(touchingSeen, 500);
        EXPECT_GT(checked - touchingSeen, 5000);
    }
}

}  // namespace
