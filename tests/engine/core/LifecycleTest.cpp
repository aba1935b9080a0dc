/*
 * Drives a Runtime by hand to pin down the engine's object lifecycle: tests build objects, step
 * frames with Frame and compare what the callbacks recorded with an exact order. Callbacks write
 * into a log or counter that is set up before the Runtime, so it is still alive when teardown
 * fires the last OnDestroy calls. AddComponent on a visible object fires Awake and OnEnable on the
 * spot, so tests interested only in later events clear the log after setup. Transform arithmetic
 * and the random generator are checked at the end without stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Records every callback in one shared log, tagged with the object's name.
struct Probe : Behaviour {
    // Not owned. It must outlive the Runtime, whose teardown still calls OnDestroy and so writes
    // here.
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    // The name is read through gameObject() at each call, so the behaviour must already be
    // attached when Awake runs.
    void Say(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void OnDisable() override { Say("OnDisable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

using Log = std::vector<std::string>;

TEST(Lifecycle, AwakeOnceEvenWhenBuiltInactive_OnEnableOnlyWhenShown) {
    Log log;
    Runtime rt;
    GameObject* go = rt.Instantiate([&](GameObject* parent) {
        GameObject* g = rt.CreateObject("a", parent);
        // Hidden before the component is added; the other way round could let OnEnable fire first.
        g->SetActive(false);
        g->AddComponent<Probe>(&log);
        return g;
    });
    EXPECT_EQ(log, (Log{"a:Awake"}));
    rt.Frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"a:Awake"}));  // no Start or Update while hidden
    go->SetActive(true);
    rt.Frame(1.0 / 60);
    // OnEnable comes from SetActive itself; Start, Update and LateUpdate come from the frame after
    // it.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    go->SetActive(false);
    go->SetActive(true);
    // Five earlier entries plus one per switch. No frame runs in between, so SetActive must call
    // OnDisable and OnEnable directly.
    EXPECT_EQ(log.size(), 7u);
    EXPECT_EQ(log[5], "a:OnDisable");
    EXPECT_EQ(log[6], "a:OnEnable");
}

TEST(Lifecycle, PrefabAwakeRunsAfterTheWholeTreeIsBuilt) {
    Log log;
    Runtime rt;
    struct NeedsChild : Behaviour {
        bool sawChild = false;
        // Records the answer at the moment of Awake; looking the child up after Instantiate would
        // succeed either way.
        void Awake() override { sawChild = gameObject()->Find("child") != nullptr; }
    };
    NeedsChild* n = nullptr;
    rt.Instantiate([&](GameObject* parent) {
        GameObject* root = rt.CreateObject("root", parent);
        // Added before the child exists on purpose: an Awake run straight from AddComponent would
        // find nothing, so Instantiate has to hold it back until the builder returns.
        n = root->AddComponent<NeedsChild>();
        root->CreateChild("child");
        return root;
    });
    EXPECT_TRUE(n->sawChild);
}

TEST(Lifecycle, HidingAParentDisablesChildrenAndShowingRestoresThem) {
    Log log;
    Runtime rt;
    GameObject* parent = rt.CreateObject("p");
    GameObject* child = parent->CreateChild("c");
    child->AddComponent<Probe>(&log);
    GameObject* hiddenChild = parent->CreateChild("h");
    hiddenChild->SetActive(false);
    hiddenChild->AddComponent<Probe>(&log);
    // Drops c's Awake and OnEnable and h's Awake, leaving only what the parent's switches cause.
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own flag and stays true; activeInHierarchy also depends on the
    // ancestors.
    EXPECT_TRUE(child->activeSelf());
    // No "h:OnDisable" here: a child that was already hidden is not disabled a second time.
    EXPECT_EQ(log, (Log{"c:OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"c:OnDisable", "c:OnEnable"}));
    EXPECT_FALSE(hiddenChild->activeInHierarchy());  // its own flag still hides it
}

TEST(Lifecycle, DisabledBehaviourGetsNoUpdateButStartsWhenEnabled) {
    Log log;
    Runtime rt;
    auto* p = rt.CreateObject("a")->AddComponent<Probe>(&log);
    // The behaviour was enabled when added, so this produces the OnDisable in the log. Start has
    // not run yet and stays pending until a frame finds the behaviour enabled.
    p->SetEnabled(false);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    p->SetEnabled(true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update",
                        "a:LateUpdate"}));
}

TEST(Lifecycle, UpdateRunsInCreationOrderAndNewcomersWaitForTheNextFrame) {
    Log log;
    Runtime rt;
    struct Spawner : Behaviour {
        Log* log;
        bool spawned = false;
        explicit Spawner(Log* l) : log(l) {}
        void Update() override {
            log->push_back("spawner");
            // Spawns once only, so the second frame shows the newcomer's first Start without
            // another one arriving.
            if (!spawned) {
                spawned = true;
                // Awake and OnEnable run inside this call, in the middle of the Update pass, which
                // is why they follow "spawner" in the log. Start, Update and LateUpdate wait for
                // the next frame.
                runtime().CreateObject("late")->AddComponent<Probe>(log);
            }
        }
    };
    rt.CreateObject("first")->AddComponent<Probe>(&log);
    rt.CreateObject("s")->AddComponent<Spawner>(&log);
    log.clear();
    rt.Frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"first:Start", "first:Update", "spawner", "late:Awake", "late:OnEnable",
                        "first:LateUpdate"}));
    log.clear();
    rt.Frame(1.0 / 60);
    // This frame holds the first fixed step, and Start comes before a first FixedUpdate too.
    EXPECT_EQ(log, (Log{"late:Start", "first:Update", "spawner", "late:Update", "first:LateUpdate",
                        "late:LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Log log;
    Runtime rt;
    struct Killer : Behaviour {
        GameObject* victim;
        bool aliveAfterDestroy = false;
        explicit Killer(GameObject* v) : victim(v) {}
        void Update() override {
            if (!victim) return;
            runtime().Destroy(victim);
            // Read straight after Destroy, in the same Update: the victim must still have its
            // component and still be shown.
            aliveAfterDestroy = victim->GetComponent<Probe>() != nullptr && victim->activeInHierarchy();
            // The object is gone after this frame, so the pointer must not be used by a later
            // Update.
            victim = nullptr;
        }
    };
    GameObject* v = rt.CreateObject("v");
    v->AddComponent<Probe>(&log);
    v->CreateChild("vc")->AddComponent<Probe>(&log);
    // Created after the victim and its child, so both have had their Update by the time Destroy is
    // called.
    auto* k = rt.CreateObject("k")->AddComponent<Killer>(v);
    log.clear();
    // At the end of this frame the whole tree gets OnDisable before any of it gets OnDestroy,
    // parent ahead of child in both passes.
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(k->aliveAfterDestroy);
    // The victim still got its LateUpdate this frame, then went away, children included.
    EXPECT_EQ(log, (Log{"v:Start", "v:Update", "vc:Start", "vc:Update", "v:LateUpdate", "vc:LateUpdate",
                        "v:OnDisable", "vc:OnDisable", "v:OnDestroy", "vc:OnDestroy"}));
    EXPECT_EQ(rt.FindRootObject("v"), nullptr);
    // Both probes are gone and only the Killer is left.
    EXPECT_EQ(rt.behaviourCount(), 1u);
}

TEST(Lifecycle, SceneLoadKeepsPersistentObjectsOnly) {
    Log log;
    Runtime rt;
    int builds1 = 0;
    // The builder runs when its scene is loaded, not when it is registered.
    rt.RegisterScene(0, [&](Runtime& r) { r.CreateObject("entry")->AddComponent<Probe>(&log); });
    rt.RegisterScene(1, [&](Runtime& r) {
        ++builds1;
        r.CreateObject("game");
    });
    // Loads at once, so the entry object exists before any frame; LoadScene below only files a
    // request.
    rt.LoadSceneNow(0);
    GameObject* keeper = rt.CreateObject("keeper");
    rt.DontDestroyOnLoad(keeper);
    rt.LoadScene(1);
    EXPECT_EQ(rt.sceneNumber(), 0);  // not before the end of the frame
    rt.Frame(1.0 / 60);
    EXPECT_EQ(rt.sceneNumber(), 1);
    EXPECT_EQ(builds1, 1);
    EXPECT_EQ(rt.FindRootObject("entry"), nullptr);
    // Compares the pointer, so the object itself must survive, not a rebuilt one of the same name.
    EXPECT_EQ(rt.FindRootObject("keeper"), keeper);
    EXPECT_NE(rt.FindRootObject("game"), nullptr);
    // Only the entry object has a probe, so its OnDestroy closing the log shows that the old scene
    // was properly destroyed, not just dropped.
    EXPECT_EQ(log.back(), "entry:OnDestroy");
}

TEST(Lifecycle, ManyRuntimesInOneProcessEachTearDownCleanly) {
    // Singletons of the game clear their instance in OnDestroy; the teardown must reach every object.
    static int live = 0;
    // A local class cannot use its function's automatic variables, so the counter has to be
    // static.
    struct Singleton : Behaviour {
        void Awake() override { ++live; }
        void OnDestroy() override { --live; }
    };
    for (int i = 0; i < 3; ++i) {
        // Scoped to the loop body: each Runtime is destroyed before the next one is made, and the
        // next must become Current.
        Runtime rt;
        EXPECT_EQ(&Runtime::Current(), &rt);
        GameObject* g = rt.CreateObject("m");
        g->AddComponent<Singleton>();
        // One persistent and one ordinary object, so teardown has to reach both kinds.
        rt.DontDestroyOnLoad(g);
        rt.CreateObject("n")->AddComponent<Singleton>();
        rt.Frame(1.0 / 60);
        // Two on every pass; a behaviour missed by the previous teardown would make it three or
        // more.
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
    EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
}

TEST(Transform, ChildFollowsParentScaleRotationAndReparentKeepsWorldPosition) {
    Runtime rt;
    GameObject* p = rt.CreateObject("p");
    p->SetLocalPosition({10, 0});
    p->SetLocalRotation(90);
    p->SetLocalScale({2, 2});
    GameObject* c = p->CreateChild("c");
    c->SetLocalPosition({1, 0, 3});
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
    // 2) and moves by (10, 0) to (10, 2). The z of 3 comes through unchanged.
    Vec3 w = c->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(w.z, 3);
    // Detaching rewrites the local position so the world one stays at (10, 2); attaching again
    // applies the inverse and gives back (1, 0).
    c->SetParent(nullptr);
    EXPECT_NEAR(c->position().x, 10, 1e-4);
    EXPECT_NEAR(c->position().y, 2, 1e-4);
    c->SetParent(p);
    EXPECT_NEAR(c->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(c->localPosition().y, 0, 1e-4);
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
    Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is exclusive for integers, so only 0, 1 and 2 may appear, while Value
        // below may return 1 itself.
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // Shows that the lower bound is really reached, which the range checks alone would not.
        sawMin |= v == 0;
        float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range returns its bound instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
