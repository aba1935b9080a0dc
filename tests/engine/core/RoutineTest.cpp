/*
 * Checks when coroutines and delayed calls owned by a behaviour run within a frame, and what stops
 * them. StartRoutine runs the body at once up to its first suspension; later segments are resumed
 * from Runtime::Frame at a point set by what was awaited. The bodies report through log entries or
 * counters in the test, so a missing or extra resume changes the expected value. Hiding the object
 * ends its routines, while delayed calls go on until their behaviour is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;
// One frame at 60 per second; the expected counts below are worked out from it.
constexpr double kDt = 1.0 / 60;

struct Host : Behaviour {
    Log* log;
    explicit Host(Log* l) : log(l) {}
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

// Renders between LateUpdate and end of frame, so EndOfFrame ordering is visible in the log.
struct RenderProbe : System {
    // Not owned; shared with the Host and the routine so that all three write one sequence.
    Log* log;
    explicit RenderProbe(Log* l) : log(l) {}
    void Render() override { log->push_back("Render"); }
};

// Three segments, one for each point of the frame under test: inside StartRoutine, after Update,
// and after rendering.
Routine Steps(Log* log) {
    log->push_back("first");
    co_await NextFrame();
    log->push_back("second");
    co_await EndOfFrame();
    log->push_back("end-of-frame");
}

TEST(Routines, FirstSegmentRunsInsideStartThenAfterUpdateThenAfterRender) {
    Log log;
    Runtime rt;
    rt.AddSystem<RenderProbe>(&log);
    auto* h = rt.CreateObject("h")->AddComponent<Host>(&log);
    // True means the routine is still suspended on return; one that is already over by then gives
    // false, as the self-stopping case further down shows.
    EXPECT_TRUE(h->StartRoutine("steps", Steps(&log)));
    EXPECT_EQ(log, (Log{"first"}));
    rt.Frame(kDt);
    EXPECT_EQ(log, (Log{"first", "Update", "second", "LateUpdate", "Render", "end-of-frame"}));
    EXPECT_FALSE(h->IsRoutineRunning("steps"));
}

Routine Wait(Log* log, bool real, double s) {
    if (real)
        co_await RealSeconds(s);
    else
        co_await Seconds(s);
    log->push_back(real ? "real" : "game");
}

TEST(Routines, GameSecondsAndRealSecondsUseTheirOwnClocks) {
    Log log;
    Runtime rt;
    auto* h = rt.CreateObject("h")->AddComponent<Behaviour>();
    h->StartRoutine(Wait(&log, false, 0.5));
    h->StartRoutine(Wait(&log, true, 0.5));
    // Game time stands still while real time runs on (the platform paused the game, say).
    for (int i = 0; i < 40; ++i) rt.Frame(0, kDt);
    // 40 frames make 0.667 s of real time, past the 0.5 s wait, while the game clock has not
    // moved.
    EXPECT_EQ(log, (Log{"real"}));
    for (int i = 0; i < 29; ++i) rt.Frame(kDt, kDt);
    EXPECT_EQ(log, (Log{"real"}));  // 29 frames are 0.483 s
    rt.Frame(kDt, kDt);
    // The thirtieth frame brings game time to 0.5 s.
    EXPECT_EQ(log, (Log{"real", "game"}));
}

// Counts one tick on starting and one per resume. The loop has no end of its own, so only stopping
// the routine finishes it.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

TEST(Routines, HidingTheObjectStopsThemDisablingTheBehaviourDoesNot) {
    int ticks = 0;
    Runtime rt;
    GameObject* g = rt.CreateObject("g");
    auto* h = g->AddComponent<Behaviour>();
    h->StartRoutine("f", Forever(&ticks));
    h->SetEnabled(false);
    rt.Frame(kDt);
    rt.Frame(kDt);
    // One tick from StartRoutine and one from each of the two frames, although the behaviour is
    // disabled.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(h->IsRoutineRunning("f"));
    g->SetActive(false);
    EXPECT_FALSE(h->IsRoutineRunning("f"));
    g->SetActive(true);
    rt.Frame(kDt);
    EXPECT_EQ(ticks, 3);  // not resumed by showing again
    // Hidden objects refuse new routines, which could never run.
    g->SetActive(false);
    // Not even the first segment may run: the tick count below stays at 3, so creating the
    // coroutine does not start its body.
    EXPECT_FALSE(h->StartRoutine("f", Forever(&ticks)));
    EXPECT_EQ(ticks, 3);
}

TEST(Routines, HidingAParentStopsChildRoutines) {
    int ticks = 0;
    Runtime rt;
    GameObject* p = rt.CreateObject("p");
    auto* h = p->CreateChild("c")->AddComponent<Behaviour>();
    h->StartRoutine("f", Forever(&ticks));
    p->SetActive(false);
    EXPECT_FALSE(h->IsRoutineRunning("f"));
}

TEST(Routines, StopByNameStopsOnlyThatNameAndSelfStopEndsAtTheNextSuspend) {
    int a = 0, b = 0;
    Runtime rt;
    auto* h = rt.CreateObject("g")->AddComponent<Behaviour>();
    h->StartRoutine("a", Forever(&a));
    h->StartRoutine("b", Forever(&b));
    h->StopRoutine("a");
    rt.Frame(kDt);
    // Only the tick from starting; b also got the one from the frame.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    Log log;
    // Captures nothing and takes its pointers as parameters, because parameters are copied into
    // the coroutine frame while captures stay in the lambda object.
    auto selfStop = [](Behaviour* self, Log* l) -> Routine {
        l->push_back("before");
        self->StopRoutine("me");
        l->push_back("after");  // the running segment finishes
        co_await NextFrame();
        l->push_back("never");
    };
    // False because the routine stopped itself before StartRoutine returned.
    EXPECT_FALSE(h->StartRoutine("me", selfStop(h, &log)));
    rt.Frame(kDt);
    EXPECT_EQ(log, (Log{"before", "after"}));
}

Routine Inner(Log* log) {
    log->push_back("inner-1");
    co_await NextFrame();
    log->push_back("inner-2");
}

Routine Outer(Log* log) {
    log->push_back("outer-1");
    // The inner body starts within the same segment, and its end resumes this one without waiting
    // for another frame.
    co_await Inner(log);
    log->push_back("outer-2");
    co_await Until([] { return true; });  // already true: no frame passes
    log->push_back("outer-3");
}

TEST(Routines, AwaitingARoutineRunsItInlineAndResumesAfterIt) {
    Log log;
    Runtime rt;
    auto* h = rt.CreateObject("g")->AddComponent<Behaviour>();
    h->StartRoutine("o", Outer(&log));
    EXPECT_EQ(log, (Log{"outer-1", "inner-1"}));
    rt.Frame(kDt);
    // One frame carries the routine from inner-2 to the end, since neither the return from Inner
    // nor the fulfilled Until suspends it for a frame.
    EXPECT_EQ(log, (Log{"outer-1", "inner-1", "inner-2", "outer-2", "outer-3"}));
}

TEST(Routines, UntilIsCheckedOncePerFrame) {
    Runtime rt;
    int checks = 0;
    bool ready = false;
    bool done = false;
    auto* h = rt.CreateObject("g")->AddComponent<Behaviour>();
    // This one does capture, so the lambda is kept in a named variable: the coroutine refers to
    // the captures through it and must not outlive it.
    auto r = [&]() -> Routine {
        co_await Until([&] {
            ++checks;
            return ready;
        });
        done = true;
    };
    h->StartRoutine(r());
    for (int i = 0; i < 3; ++i) rt.Frame(kDt);
    EXPECT_EQ(checks, 4);  // once at the await, then once per frame
    ready = true;
    rt.Frame(kDt);
    EXPECT_TRUE(done);
}

TEST(DelayedCalls, CountGameTimeRunWhileHiddenAndDieWithTheirBehaviour) {
    int calls = 0;
    Runtime rt;
    GameObject* g = rt.CreateObject("g");
    auto* h = g->AddComponent<Behaviour>();
    h->Invoke(0.1, [&] { ++calls; });
    // Hiding would have stopped a routine, but the delayed call keeps counting and fires on the
    // sixth frame, at 0.1 s.
    g->SetActive(false);
    for (int i = 0; i < 5; ++i) rt.Frame(kDt);
    EXPECT_EQ(calls, 0);  // 0.083 s
    rt.Frame(kDt);
    EXPECT_EQ(calls, 1);
    rt.Frame(kDt);
    // The call fires once and does not repeat.
    EXPECT_EQ(calls, 1);

    h->Invoke(
        0.05, [&] { ++calls; }, "named");
    EXPECT_TRUE(h->IsInvoking("named"));
    // Takes effect at the end of the next frame, 0.017 s in, before the 0.05 s are up, so the
    // named call is dropped. The pointers g and h are dead from then on.
    rt.Destroy(g);
    for (int i = 0; i < 10; ++i) rt.Frame(kDt);
    EXPECT_EQ(calls, 1);
}

}  // namespace
