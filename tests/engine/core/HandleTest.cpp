#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr double kDt = 1.0 / 60;

struct Probe : Behaviour {};
struct OtherProbe : Behaviour {};

// Notes, from inside its own OnDisable and OnDestroy, whether handles to itself and to a sibling
// component still resolve.
struct Witness : Behaviour {
    Handle<Probe> sibling;
    std::vector<bool>* seen = nullptr;
    void OnDisable() override { Note(); }
    void OnDestroy() override { Note(); }
    void Note() {
        seen->push_back(bool(Handle<Witness>(this)));
        seen->push_back(bool(sibling));
    }
};

TEST(Handle, EmptyAndNullResolveToNull) {
    Handle<GameObject> none;
    Handle<Probe> fromNull(nullptr);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(fromNull);
    EXPECT_TRUE(none == fromNull);
}

TEST(Handle, LivesUntilTheEndOfTheFrameThatDestroysItsTarget) {
    Runtime rt;
    GameObject* go = rt.CreateObject("a");
    Probe* probe = go->AddComponent<Probe>();
    GameObject* child = go->CreateChild("child");
    Probe* childProbe = child->AddComponent<Probe>();
    Handle<GameObject> object(go);
    Handle<Probe> component(probe);
    Handle<GameObject> childObject(child);
    Handle<Probe> childComponent(childProbe);

    rt.Destroy(go);
    // Destroy only marks: the object keeps working to the end of the frame, and so do its handles.
    EXPECT_EQ(object.Get(), go);
    EXPECT_EQ(component.Get(), probe);
    EXPECT_EQ(object->name(), "a");

    rt.Frame(kDt);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr) << "a component goes with its object";
    EXPECT_EQ(childObject.Get(), nullptr) << "children go with their parent";
    EXPECT_EQ(childComponent.Get(), nullptr);
}

TEST(Handle, ADestroyedComponentGoesNullAndItsObjectStays) {
    Runtime rt;
    GameObject* go = rt.CreateObject("a");
    Probe* probe = go->AddComponent<Probe>();
    OtherProbe* other = go->AddComponent<OtherProbe>();
    Handle<Probe> destroyed(probe);
    Handle<OtherProbe> kept(other);
    Handle<GameObject> object(go);

    rt.Destroy(probe);
    EXPECT_TRUE(destroyed);
    rt.Frame(kDt);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(kept.Get(), other);
    EXPECT_EQ(object.Get(), go);
    // (A handle taken from a destroyed target while it is still in memory, in its own OnDestroy, is
    // empty from the start: OnDisableAndOnDestroyOfTheDestroyedTreeSeeItsHandlesNull. After the frame
    // the component is freed, and a pointer to it can no longer be read at all.)
}

TEST(Handle, ANewObjectAtTheOldAddressIsNotTheOldTarget) {
    Runtime rt;
    GameObject* first = rt.CreateObject("first");
    Probe* firstProbe = first->AddComponent<Probe>();
    Handle<GameObject> oldObject(first);
    Handle<Probe> oldProbe(firstProbe);
    rt.Destroy(first);
    rt.Frame(kDt);

    // The allocator hands the freed blocks out again soon; make objects until it does.
    GameObject* reused = nullptr;
    Probe* reusedProbe = nullptr;
    for (int i = 0; i < 64 && !(reused && reusedProbe); ++i) {
        GameObject* g = rt.CreateObject("next");
        Probe* p = g->AddComponent<Probe>();
        if (g == first) reused = g;
        if (p == firstProbe) reusedProbe = p;
    }
    if (!reused && !reusedProbe) GTEST_SKIP() << "the allocator never reused the freed addresses";
    if (reused) {
        EXPECT_EQ(oldObject.Get(), nullptr);
        EXPECT_EQ(Handle<GameObject>(reused).Get(), reused);
        EXPECT_FALSE(oldObject == Handle<GameObject>(reused));
    }
    if (reusedProbe) {
        EXPECT_EQ(oldProbe.Get(), nullptr);
        EXPECT_EQ(Handle<Probe>(reusedProbe).Get(), reusedProbe);
    }
}

TEST(Handle, AReusedSlotMovesToItsNextGeneration) {
    HandleId a = HandleSlots::Take();
    const HandleId old = a;
    HandleSlots::Release(a);
    EXPECT_EQ(a, HandleId{}) << "released ids are emptied";
    HandleId b = HandleSlots::Take();
    EXPECT_EQ(b.slot, old.slot) << "the freed slot is handed out again";
    EXPECT_NE(b.generation, old.generation);
    EXPECT_FALSE(HandleSlots::Live(old));
    EXPECT_TRUE(HandleSlots::Live(b));
    HandleSlots::Release(b);
    HandleSlots::Release(b);  // twice does nothing
    EXPECT_FALSE(HandleSlots::Live(b));
}

TEST(Handle, OnDisableAndOnDestroyOfTheDestroyedTreeSeeItsHandlesNull) {
    std::vector<bool> seen;
    {
        Runtime rt;
        GameObject* go = rt.CreateObject("a");
        Probe* sibling = go->AddComponent<Probe>();
        Witness* w = go->AddComponent<Witness>();
        w->sibling = sibling;
        w->seen = &seen;
        rt.Destroy(go);
        rt.Frame(kDt);
        EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false}));

        // The runtime's teardown destroys the same way.
        seen.clear();
        GameObject* kept = rt.CreateObject("kept");
        Witness* k = kept->AddComponent<Witness>();
        k->sibling = kept->AddComponent<Probe>();
        k->seen = &seen;
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false}));
}

TEST(Handle, OutlivesItsRuntime) {
    Handle<GameObject> object;
    Handle<Probe> component;
    const size_t before = HandleSlots::liveCount();
    {
        Runtime rt;
        GameObject* go = rt.CreateObject("a");
        object = go;
        component = go->AddComponent<Probe>();
        rt.Frame(kDt);
        EXPECT_TRUE(object && component);
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(HandleSlots::liveCount(), before) << "every slot is given back";
}

TEST(Handle, AHandleToADerivedClassIsAHandleToItsBases) {
    Runtime rt;
    Probe* probe = rt.CreateObject("a")->AddComponent<Probe>();
    Handle<Probe> derived(probe);
    Handle<Behaviour> base = derived;
    Handle<const Component> constBase = derived;
    EXPECT_EQ(base.Get(), probe);
    EXPECT_EQ(constBase.Get(), probe);
    EXPECT_TRUE(base == derived);
    rt.Destroy(probe);
    rt.Frame(kDt);
    EXPECT_FALSE(base);
    EXPECT_TRUE(base == derived) << "handles of one target stay equal after it is gone";
}

TEST(Guarded, RunsOnlyWhileItsTargetLives) {
    Runtime rt;
    GameObject* go = rt.CreateObject("a");
    Probe* probe = go->AddComponent<Probe>();
    int calls = 0;
    std::function<void()> plain = Guarded(probe, [&calls] { ++calls; });
    std::function<void(int)> withArgument = Guarded(Handle<GameObject>(go), [&calls](int n) { calls += n; });
    plain();
    withArgument(10);
    EXPECT_EQ(calls, 11);
    rt.Destroy(go);
    plain();  // still this frame: the target still works
    EXPECT_EQ(calls, 12);
    rt.Frame(kDt);
    plain();
    withArgument(10);
    EXPECT_EQ(calls, 12);
}

// A delayed call handed to another object's clock: the usual way a callback outlives its captor.
TEST(Guarded, ADelayedCallOnAnotherObjectSkipsADestroyedCaptor) {
    Runtime rt;
    Behaviour* clock = rt.CreateObject("clock")->AddComponent<Behaviour>();
    GameObject* captorObject = rt.CreateObject("captor");
    Probe* captor = captorObject->AddComponent<Probe>();
    std::vector<std::string> heard;
    clock->Invoke(0.05, Guarded(captor, [&heard, captor] { heard.push_back(captor->gameObject()->name()); }));
    rt.Destroy(captorObject);
    for (int i = 0; i < 10; ++i) rt.Frame(kDt);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
