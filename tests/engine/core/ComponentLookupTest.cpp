#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// An interface that is not a Component, listed first so that its part of the object comes before the
// Component part and a cast to it has to move the pointer.
struct Shown {
    virtual ~Shown() = default;
    int shade = 7;
};
struct Lamp : Shown, Behaviour {};
struct StreetLamp : Lamp {};
struct Sign : Behaviour {};
struct Plain : Component {};

TEST(ComponentLookup, BaseDerivedCrossAndMissingTypesAnswerAsDynamicCast) {
    Runtime rt;
    GameObject* g = rt.CreateObject("lamp");
    auto* plain = g->AddComponent<Plain>();
    auto* street = g->AddComponent<StreetLamp>();
    GameObject* other = rt.CreateObject("sign");
    auto* sign = other->AddComponent<Sign>();
    EXPECT_NE(street->typeIndex(), sign->typeIndex());
    EXPECT_EQ(street->typeIndex(), other->AddComponent<StreetLamp>()->typeIndex());

    // Twice each: the second answer comes from the table the first one filled.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(g->GetComponent<StreetLamp>(), street);
        EXPECT_EQ(g->GetComponent<Lamp>(), street);
        EXPECT_EQ(g->GetComponent<Behaviour>(), street);
        EXPECT_EQ(g->GetComponent<Component>(), plain);
        EXPECT_EQ(g->GetComponent<Sign>(), nullptr);
        Shown* shown = g->GetComponent<Shown>();
        ASSERT_EQ(shown, dynamic_cast<Shown*>(static_cast<Component*>(street)));
        EXPECT_NE(static_cast<void*>(shown), static_cast<void*>(static_cast<Component*>(street)));
        EXPECT_EQ(shown->shade, 7);
        EXPECT_EQ(other->GetComponent<Lamp>(), other->GetComponents<Lamp>().front());
        EXPECT_EQ(other->GetComponent<Sign>(), sign);
        EXPECT_EQ(ComponentCast<Lamp>(static_cast<Component*>(sign)), nullptr);
        EXPECT_EQ(ComponentCast<Lamp>(static_cast<Component*>(nullptr)), nullptr);
        EXPECT_EQ(g->GetComponents<Behaviour>().size(), 1u);
        EXPECT_EQ(g->GetComponents<Component>().size(), 2u);
    }
}

// Counts the changes of its object's world transform it is told of.
struct Watcher : Component {
    int changes = 0;
    void OnTransformChanged() override { ++changes; }
};

TEST(TransformWatch, AnyAncestorsChangeReachesWatchersAndEqualValuesDoNot) {
    Runtime rt;
    GameObject* root = rt.CreateObject("root");
    GameObject* mid = root->CreateChild("mid");
    GameObject* leaf = mid->CreateChild("leaf");
    GameObject* sibling = root->CreateChild("sibling");
    auto* w = leaf->AddComponent<Watcher>();
    auto* unwatched = sibling->AddComponent<Watcher>();
    w->WatchTransform(true);

    struct Step {
        const char* what;
        std::function<void()> change;
        int expected;
    };
    const std::vector<Step> steps = {
        {"own position",
         [&] {
             leaf->SetLocalPosition({1, 0, 0});
         },
         1},
        {"same position again",
         [&] {
             leaf->SetLocalPosition({1, 0, 0});
         },
         0},
        {"root position",
         [&] {
             root->SetPosition({3, 4, 0});
         },
         1},
        {"mid rotation", [&] { mid->SetLocalRotation(90); }, 1},
        {"same rotation", [&] { mid->SetLocalRotation(90); }, 0},
        {"root scale",
         [&] {
             root->SetLocalScale({2, 2});
         },
         1},
        {"sibling moves",
         [&] {
             sibling->SetLocalPosition({5, 5, 0});
         },
         0},
        {"only z of the root",
         [&] {
             root->SetLocalPosition({3, 4, 1});
         },
         1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        w->changes = 0;
        s.change();
        EXPECT_EQ(w->changes, s.expected);
    }
    EXPECT_EQ(unwatched->changes, 0);

    w->changes = 0;
    w->WatchTransform(false);
    root->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(w->changes, 0);
}

TEST(TransformWatch, ReparentingCarriesTheWatchToTheNewAncestors) {
    Runtime rt;
    GameObject* a = rt.CreateObject("a");
    GameObject* b = rt.CreateObject("b");
    b->SetLocalPosition({10, 0, 0});
    GameObject* mover = a->CreateChild("mover");
    auto* w = mover->CreateChild("leaf")->AddComponent<Watcher>();
    w->WatchTransform(true);

    mover->SetParent(b, false);  // lands 10 further right
    EXPECT_EQ(w->changes, 1);
    w->changes = 0;
    a->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(w->changes, 0);
    b->SetLocalPosition({11, 0, 0});
    EXPECT_EQ(w->changes, 1);

    // A watcher destroyed alone, or with its object, leaves no count behind on the ancestors: b's
    // moves must not reach a new watcher elsewhere, nor crash on the old one.
    rt.Destroy(w);
    rt.Frame(1.0 / 60);
    auto* later = a->AddComponent<Watcher>();
    later->WatchTransform(true);
    b->SetLocalPosition({12, 0, 0});
    EXPECT_EQ(later->changes, 0);
    rt.Destroy(mover);
    rt.Frame(1.0 / 60);
    b->SetLocalPosition({13, 0, 0});
    a->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(later->changes, 1);
}

}  // namespace
