/*
 * Each test loads an animator controller from a fixture file or inline JSON, attaches it to a game
 * object, steps time and checks the state name, state time, event log or posed objects. The shared
 * fixture owns a runtime with one object: Make attaches the animator, Log and SetBool or
 * SetInteger prepare it, and Frames or Advance moves it. Make has to come first, because the other
 * helpers work through the animator pointer it stores. Event handlers append to a log that lives
 * as long as the test, so some tests clear it between phases. Expected values are worked out from
 * frame count times frame length.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(ALLEYPAW_SOURCE_DIR) + "/tests/engine/anim/fixtures/";
constexpr double kFrame = 1.0 / 60.0;

// A failed load is recorded with the loader's own message, but the function still returns, because
// gtest's ASSERT macros cannot be used in a function that returns a value. The resolver is
// optional; without it the controller is loaded with an empty one.
std::shared_ptr<const AnimatorController> LoadFixture(const std::string& file,
                                                      const PictureResolver& r = {}) {
    auto res = AnimatorController::LoadFile(kFixtures + file, r);
    EXPECT_TRUE(res) << res.error;
    return res.controller;
}

std::shared_ptr<const AnimatorController> LoadDoc(const std::string& text) {
    auto res = AnimatorController::LoadText(text, "test.json");
    EXPECT_TRUE(res) << res.error;
    return res.controller;
}

// Pictures made on demand and remembered by name, so tests can compare pointers.
struct PictureShelf {
    std::map<std::string, PicturePtr> made;
    // The returned function keeps a pointer to this shelf, so the shelf has to outlive every call
    // made through the resolver.
    PictureResolver resolver() {
        return [this](const std::string& n) -> PicturePtr {
            // This is a prefix test: a name such as "missing_one" gets no picture and no entry in
            // the map, which lets a test provoke an unresolved name.
            if (n.rfind("missing", 0) == 0) return nullptr;
            // The reference is to the map's own slot, so the picture assigned below is stored
            // there and the same name later gives the same pointer. The image is 2 by 2 pixels at
            // 4 bytes each, hence 16 bytes.
            auto& p = made[n];
            if (!p) p = Picture::FromImage(n, Image{2, 2, std::vector<uint8_t>(16, 255)});
            return p;
        };
    }
};

// One object with an animator, its event log and a runtime stepping whole frames.
struct AnimatorFixture : ::testing::Test {
    Runtime rt;
    GameObject* go = rt.CreateObject("cat");
    Animator* anim = nullptr;
    std::vector<std::string> log;

    // The renderer is added before the animator because the default state's pose is applied as
    // soon as the animator is attached. A second call in one test adds another animator, and the
    // pointer then refers to the newer one.
    Animator* Make(std::shared_ptr<const AnimatorController> c, bool withRenderer = true) {
        if (withRenderer) go->AddComponent<SpriteRenderer>();
        anim = go->AddComponent<Animator>(std::move(c));
        return anim;
    }
    // Handlers go onto the current animator, so call this after Make. Events whose names are not
    // listed here leave no trace in the log.
    void Log(std::initializer_list<const char*> names) {
        for (const char* n : names)
            anim->RegisterEvent(n, [this](const AnimationEvent& e) {
                // Parameters are appended in brackets, the integer before the string: "Quarter"
                // with the integer 4 becomes "Quarter(4)", and an event with no parameters stays a
                // bare name.
                std::string entry = e.name;
                if (e.hasInt) entry += "(" + std::to_string(e.intParameter) + ")";
                if (e.hasString) entry += "(" + e.stringParameter + ")";
                log.push_back(entry);
            });
    }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
    int Count(const std::string& name) const { return int(std::count(log.begin(), log.end(), name)); }
};

using AnimatorTransitions = AnimatorFixture;

TEST_F(AnimatorTransitions, BoolParametersPickTheWalkQuadrant) {
    Make(LoadFixture("walker.json"));
    struct Step {
        bool walk, top;
        const char* state;
    };
    // Each step after the first flips just one of the two bools, so the path runs around the
    // states and back along the same edges.
    const std::vector<Step> steps = {
        {false, false, "left_bottom_idle"}, {true, false, "left_bottom_walk"},
        {true, true, "left_top_walk"},      {false, true, "left_top_idle"},
        {true, true, "left_top_walk"},      {true, false, "left_bottom_walk"},
        {false, false, "left_bottom_idle"},
    };
    // One parameter is set through its index and the other through its name, so both ways of
    // addressing a parameter are exercised.
    const int walk = anim->ParameterIndex("isWalk");
    for (const Step& s : steps) {
        anim->SetBool(walk, s.walk);
        anim->SetBool("isTop", s.top);
        Frames(2);
        EXPECT_EQ(anim->currentStateName(), s.state) << s.walk << s.top;
        EXPECT_EQ(anim->GetBool("isWalk"), s.walk);
    }
    // Wrong type or unknown name changes nothing.
    EXPECT_FALSE(anim->SetInteger("isWalk", 1));
    EXPECT_FALSE(anim->SetBool("isRun", true));
    EXPECT_FALSE(anim->GetBool("isRun"));
    EXPECT_EQ(anim->currentStateName(), "left_bottom_idle");
}

// The ranges overlap on purpose, so the order of the list decides. Level 9 is above both 8 and 5
// and goes to "top", which is listed first; level 3 also fits "mid" but meets "three" earlier.
// Levels 5, 8 and 0 sit on the limits and show that "greater" and "less" are strict: 5 gives
// "mid", 8 gives "high" and 0 is not "low".
TEST_F(AnimatorTransitions, IntConditionsAndFirstMatchWins) {
    Make(LoadDoc(R"({"parameters":{"level":0},
        "states":[{"name":"mid","clip":"c"},{"name":"high","clip":"c"},{"name":"top","clip":"c"},
                  {"name":"low","clip":"c"},{"name":"three","clip":"c"}],
        "transitions":[
          {"from":"*","to":"top","conditions":[{"parameter":"level","greater":8}]},
          {"from":"*","to":"high","conditions":[{"parameter":"level","greater":5}]},
          {"from":"*","to":"low","conditions":[{"parameter":"level","less":0}]},
          {"from":"*","to":"three","conditions":[{"parameter":"level","equals":3}]},
          {"from":"*","to":"mid","conditions":[{"parameter":"level","greater":-1},{"parameter":"level","less":6}]}],
        "clips":{"c":{"length":1,"loop":true}}})"));
    struct Case {
        int level;
        const char* state;
    };
    // The cases share one animator, so each starts from the state the previous one left, which the
    // "*" transitions have to be able to leave.
    for (const Case& c : std::vector<Case>{
             {6, "high"}, {9, "top"}, {5, "mid"}, {3, "three"}, {-1, "low"}, {0, "mid"}, {8, "high"}}) {
        anim->SetInteger("level", c.level);
        Frames(1);
        EXPECT_EQ(anim->currentStateName(), c.state) << c.level;
        EXPECT_EQ(anim->GetInteger("level"), c.level);
    }
}

TEST_F(AnimatorTransitions, AnyStateSectionPlaysThroughInsteadOfRestarting) {
    Make(LoadFixture("cutscene.json"));
    anim->SetInteger("index", 1);
    Frames(1);
    ASSERT_EQ(anim->currentStateName(), "section_1");
    // The index stays at 1 throughout. If the section were entered again on any of these frames,
    // its time would fall short of the 21 frames, 0.35 s, expected below.
    Frames(20);
    EXPECT_EQ(anim->currentStateName(), "section_1");
    // Entered at the start of the first frame, which then advanced it too.
    EXPECT_NEAR(anim->stateTime(), 21 * kFrame, 1e-4);
    anim->SetInteger("index", 2);
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "section_2");
}

TEST_F(AnimatorTransitions, ExitOnClipEndWaitsForTheEndAndForItsConditions) {
    Make(LoadFixture("walker.json"));
    ASSERT_TRUE(anim->Play("awake"));
    Frames(89);  // 1.483 s of 1.5
    EXPECT_EQ(anim->currentStateName(), "awake");
    EXPECT_LT(anim->normalizedTime(), 1.0f);
    // Now 91 frames have run, 1.517 s. Stepping by two avoids judging the 90th frame, where the
    // sum is 1.5 s and rounding could put it on either side of the end.
    Frames(2);
    EXPECT_EQ(anim->currentStateName(), "left_bottom_idle");

    // A clip-end exit with a condition waits at the end of the clip until the condition holds.
    Make(LoadDoc(R"({"parameters":{"go":false},"states":[{"name":"a","clip":"c"},{"name":"b","clip":"c"}],
        "transitions":[{"from":"a","to":"b","onClipEnd":true,"conditions":[{"parameter":"go","equals":true}]}],
        "clips":{"c":{"length":0.5}}})"));
    // One second is twice the clip's length. The time is held at the end, so the normalized time
    // reads 1 and not 2.
    Frames(60);
    EXPECT_EQ(anim->currentStateName(), "a");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    anim->SetBool("go", true);
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "b");
}

TEST_F(AnimatorTransitions, LoopingClipsExitAtTheWrap) {
    // The renderer sits on a child and the animator's own object has none, so the colour checked
    // at the end can only arrive through a track addressed to "lamp".
    GameObject* lamp = go->CreateChild("lamp");
    lamp->AddComponent<SpriteRenderer>();
    Make(LoadFixture("traffic_light.json"), false);
    std::vector<std::string> seen;
    // Fourteen seconds have to cover one full cycle and stop before the second yellow, because the
    // list below must match exactly.
    for (int i = 0; i < 60 * 14; ++i) {
        rt.Frame(kFrame);
        // Only changes are recorded, so a state that lasts for hundreds of frames takes one entry.
        if (seen.empty() || seen.back() != anim->currentStateName()) seen.push_back(anim->currentStateName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"green", "yellow", "red", "green"}));
    EXPECT_EQ(lamp->GetComponent<SpriteRenderer>()->color, Color::FromHex("#3ddc84"));
}

using AnimatorEvents = AnimatorFixture;

// "tick" is listed first and no default is named, so it is the state an animator starts in. "Last"
// lies exactly at the clip's length, which makes its order relative to the end event and to the
// next pass's "Start" observable.
const char* kTicker = R"({"states":[{"name":"tick","clip":"tick"},{"name":"once","clip":"once"}],
    "clips":{
      "tick":{"length":1,"loop":true,"events":[{"time":0,"name":"Start"},{"time":0.5,"name":"Half"},
                                               {"time":1,"name":"Last"}],"endEvent":{"name":"End"}},
      "once":{"length":1,"events":[{"time":0.25,"name":"Quarter","int":4},{"time":1,"name":"Last"}],
              "endEvent":{"name":"End"}}}})";

TEST_F(AnimatorEvents, EachEventOncePerPassWhateverTheFrameSize) {
    struct Case {
        const char* what;
        double dt;
        int frames;
        int start, half, last, end;
    };
    // The counts follow from the total time. 200 frames at 60 fps reach 3.33 s, so "Start" falls
    // at 0, 1, 2 and 3 s. Twelve frames of 0.25 s stop exactly at 3 s: the third pass has ended,
    // but the fourth "Start" waits for the next frame, leaving 3. Four frames of 0.7 s reach 2.8
    // s, past the third "Half" at 2.5 s but short of the third "Last" and "End".
    for (const Case& c : std::vector<Case>{{"60 fps for 3.33 s", kFrame, 200, 4, 3, 3, 3},
                                           {"frames landing on the event times", 0.25, 12, 3, 3, 3, 3},
                                           {"one frame over three passes", 3.0, 1, 3, 3, 3, 3},
                                           {"frames jumping over events", 0.7, 4, 3, 3, 2, 2}}) {
        // A fresh runtime and animator for each case keep time and counts from carrying over.
        Runtime local;
        GameObject* o = local.CreateObject("o");
        auto* a = o->AddComponent<Animator>(LoadDoc(kTicker));
        std::map<std::string, int> counts;
        for (const char* n : {"Start", "Half", "Last", "End"})
            a->RegisterEvent(n, [&](const AnimationEvent& e) { ++counts[e.name]; });
        for (int i = 0; i < c.frames; ++i) local.Frame(c.dt);
        EXPECT_EQ(counts["Start"], c.start) << c.what;
        EXPECT_EQ(counts["Half"], c.half) << c.what;
        EXPECT_EQ(counts["Last"], c.last) << c.what;
        EXPECT_EQ(counts["End"], c.end) << c.what;
    }
}

TEST_F(AnimatorEvents, OrderWithinAPassAndOnceForANonLoopingClip) {
    Make(LoadDoc(kTicker), false);
    Log({"Start", "Half", "Last", "End", "Quarter"});
    anim->Play("tick");
    Frames(1, 1.2);  // one pass and a bit: Start again at the wrap
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Half", "Last", "End", "Start"}));
    log.clear();
    anim->Play("once");
    // One frame runs far beyond the 1 s clip, then thirty more pass while it rests at its end;
    // neither may repeat an event.
    Frames(1, 5.0);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"Quarter(4)", "Last", "End"}));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    // Playing it again is a new pass.
    anim->Play("once");
    // 70 frames are 1.17 s, enough to finish the clip. The log was not cleared since the first
    // pass of "once", so the expected count of 2 is one "End" from each pass.
    Frames(70);
    EXPECT_EQ(Count("End"), 2);
}

TEST_F(AnimatorEvents, SpeedZeroFreezesTimeAndEvents) {
    Make(LoadDoc(kTicker), false);
    Log({"Start", "Half"});
    Frames(10);
    // Ten frames have run, about 0.167 s, so "Start" has played and "Half" is still ahead.
    const float t = anim->stateTime();
    anim->SetSpeed(0);
    Frames(120);
    EXPECT_FLOAT_EQ(anim->stateTime(), t);
    EXPECT_EQ(log, (std::vector<std::string>{"Start"}));
    anim->SetSpeed(2);
    // The clip moves on by 1 s to about 1.167 s, which crosses "Half" and then the wrap, where
    // "Start" plays again.
    Frames(30);  // 0.5 s at double speed
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Half", "Start"}));
    // A negative speed is clamped to zero, so time cannot run backwards.
    anim->SetSpeed(-3);
    EXPECT_EQ(anim->speed(), 0.0f);
}

TEST_F(AnimatorEvents, HandlerThatPlaysAnotherStateEndsTheOldPass) {
    // The waking pattern: the end of "awake" calls back, which plays the idle state itself.
    Make(LoadDoc(R"({"states":[{"name":"idle","clip":"idle"},{"name":"awake","clip":"awake"}],
        "clips":{"idle":{"length":1,"loop":true,"events":[{"time":0,"name":"IdleStart"}]},
                 "awake":{"length":1,"events":[{"time":1,"name":"StopAwakeAni"},{"time":1,"name":"After"}],
                          "endEvent":{"name":"End"}}}})"),
         false);
    Log({"IdleStart", "After", "End"});
    // This handler is registered by hand because it has to change the state while the animator is
    // still handing out the old clip's events.
    anim->RegisterEvent("StopAwakeAni", [this](const AnimationEvent&) {
        log.push_back("StopAwakeAni");
        anim->Play("idle");
    });
    anim->Play("awake");
    // The frame goes 0.5 s past the end of "awake". Once the handler has switched states, "After"
    // and "End" of the old pass are dropped and so is the leftover time: "idle" stands at 0, and
    // its own event at time 0 waits for the next frame.
    Frames(1, 1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"StopAwakeAni"}));
    EXPECT_EQ(anim->currentStateName(), "idle");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.0f);
    Frames(1);
    EXPECT_EQ(log.back(), "IdleStart");
}

TEST_F(AnimatorEvents, UnregisteredAndUnhandledEventsAreQuiet) {
    Make(LoadDoc(kTicker), false);
    int n = 0;
    int h = anim->RegisterEvent("Half", [&](const AnimationEvent&) { ++n; });
    Frames(1, 0.6);
    anim->UnregisterEvent(h);
    // Time goes from 0.6 s to 1.6 s and crosses "Half" again at 1.5 s, but its handler is gone, so
    // the count stays at 1. The clip's other events have no handler in this test at all.
    Frames(1, 1.0);
    EXPECT_EQ(n, 1);
}

using AnimatorController_ = AnimatorFixture;

TEST_F(AnimatorController_, ReplacingKeepsSharedParametersAndRebindsEvents) {
    Make(LoadFixture("walker.json"), false);
    anim->SetBool("isTop", true);
    anim->SetBool("isWalk", true);
    Frames(1);
    int steps = 0;
    // Registered while the first controller is in place; the count below shows that handlers
    // belong to the animator and are matched by name to the clips of the controller that replaces
    // it.
    anim->RegisterEvent("ShowDialogue", [&](const AnimationEvent&) { ++steps; });
    // "isTop" exists in both as a bool and keeps its value; "isWalk" is an int there and starts anew.
    anim->SetController(LoadDoc(R"({"parameters":{"isTop":false,"isWalk":7,"extra":true},
        "defaultState":"b","states":[{"name":"a","clip":"c"},{"name":"b","clip":"c"}],
        "clips":{"c":{"length":1,"events":[{"time":0.5,"name":"ShowDialogue"}]}}})"));
    EXPECT_EQ(anim->currentStateName(), "b");
    EXPECT_TRUE(anim->GetBool("isTop"));
    EXPECT_EQ(anim->GetInteger("isWalk"), 7);
    EXPECT_TRUE(anim->GetBool("extra"));
    // One second passes "ShowDialogue" at 0.5 s once, as this clip does not loop.
    Frames(60);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(anim->Play("left_top_walk"));
    // Back to the first one: isTop still set.
    anim->SetController(LoadFixture("walker.json"));
    EXPECT_TRUE(anim->GetBool("isTop"));
    EXPECT_FALSE(anim->GetBool("isWalk"));
    // An animator may be left without a controller: the state name becomes empty and stepping
    // further frames has to do nothing.
    anim->SetController(nullptr);
    EXPECT_EQ(anim->currentStateName(), "");
    Frames(2);
}

TEST_F(AnimatorController_, ShowingAgainRestartsTheDefaultStateUnlessPlayedWhileHidden) {
    Make(LoadDoc(kTicker), false);
    anim->Play("once");
    Frames(10);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "tick");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.0f);
    // Play on a hidden object is remembered, and showing the object then keeps that choice instead
    // of going back to the default state.
    go->SetActive(false);
    anim->Play("once");
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "once");
}

using AnimatorTracks = AnimatorFixture;

TEST_F(AnimatorTracks, SpriteTrackShowsTheFrameOfTheTime) {
    PictureShelf shelf;
    Make(LoadFixture("walker.json", shelf.resolver()));
    auto* sr = go->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->picture(), shelf.made["cat_idle_bottom"]);  // the default state's pose is there at once
    // The parameter is set along with Play because with "isWalk" false the walk state would be
    // left for the idle one.
    anim->SetBool("isWalk", true);
    anim->Play("left_bottom_walk");
    struct Case {
        float advance;
        const char* picture;
    };
    // The advances add up, so the pictures are sampled at 0.05, 0.15, 0.3 and 0.45 s; by the last
    // one the clip has wrapped to its first picture.
    for (const Case& c : std::vector<Case>{{0.05f, "cat_walk_bottom_0"},
                                           {0.1f, "cat_walk_bottom_1"},
                                           {0.15f, "cat_walk_bottom_3"},
                                           {0.15f, "cat_walk_bottom_0"}}) {
        anim->Advance(c.advance);
        EXPECT_EQ(sr->picture(), shelf.made[c.picture]) << anim->stateTime();
    }
}

TEST_F(AnimatorTracks, ResolverAtBindAndNullPictures) {
    PictureShelf shelf;
    Make(LoadDoc(R"({"states":[{"name":"a","clip":"c"}],"clips":{"c":{"length":1,
        "tracks":[{"property":"sprite","keys":[[0,"open"],[0.5,null],[0.75,"missing_one"]]}]}}})"));
    auto* sr = go->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->picture(), nullptr);  // no resolver yet: sprite keys do nothing
    anim->SetPictureResolver(shelf.resolver());
    anim->Advance(0.1f);
    EXPECT_EQ(sr->picture(), shelf.made["open"]);
    // At 0.6 s the null key applies and takes the picture away. At 0.8 s the unknown name also
    // shows nothing, but only that one is reported, since a null key is a valid way to ask for no
    // picture.
    anim->Advance(0.5f);
    EXPECT_EQ(sr->picture(), nullptr);
    anim->Advance(0.2f);
    EXPECT_EQ(sr->picture(), nullptr);
    EXPECT_EQ(anim->unresolvedNames(), (std::vector<std::string>{"missing_one"}));
}

TEST_F(AnimatorTracks, ChildVisibilityPositionAndAlphaFollowTheTimeline) {
    // The children have to exist before Make, because the pose at time 0 is applied to them while
    // the animator is being attached.
    GameObject* girl = go->CreateChild("girl");
    GameObject* boy = go->CreateChild("boy");
    boy->SetActive(false);
    auto* shadow = boy->CreateChild("shadow")->AddComponent<SpriteRenderer>();
    Make(LoadFixture("cutscene.json"), false);
    Log({"PlaySingle", "ShowDialogue", "StopBGM", "EndCutScene"});
    EXPECT_FALSE(girl->activeSelf());  // hidden from time 0
    Frames(1, 0.5);
    EXPECT_TRUE(girl->activeSelf());
    EXPECT_FLOAT_EQ(girl->localPosition().x, -3);
    // The section is now at 1.25 s and the girl is halfway between -3 and 0; the next frame takes
    // it to 2.25 s, where she has arrived.
    Frames(1, 0.75);
    EXPECT_FLOAT_EQ(girl->localPosition().x, -1.5f);
    Frames(1, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"PlaySingle(door_open)", "ShowDialogue"}));
    EXPECT_FLOAT_EQ(girl->localPosition().x, 0);

    // The new section is entered and advanced within the same frame, so the shadow's alpha already
    // shows 0.25 s of it.
    anim->SetInteger("index", 1);
    Frames(1, 0.25);
    EXPECT_TRUE(boy->activeSelf());
    EXPECT_FLOAT_EQ(shadow->color.a, 0.25f);

    anim->SetInteger("index", 2);
    Frames(1, 0.25);
    Frames(1, 0.5);
    EXPECT_FALSE(girl->activeSelf());
    Frames(1, 0.5);
    EXPECT_EQ(log.back(), "EndCutScene(2)");
    EXPECT_TRUE(anim->unresolvedNames().empty());
}

TEST_F(AnimatorTracks, TransformTracksWithoutARendererAndMissingChildren) {
    Make(LoadFixture("heart_effect.json"), false);  // colour track ignored: no renderer
    anim->Advance(0.2f);
    EXPECT_FLOAT_EQ(go->localPosition().y, 0.5f + 0.9f * 0.25f);
    EXPECT_FLOAT_EQ(go->localPosition().z, -1);
    EXPECT_FLOAT_EQ(go->localScale().x, 1);  // step: the 0.2 key holds
    EXPECT_FLOAT_EQ(go->localRotation(), 0);
    // The advances add up to 0.3 s.
    anim->Advance(0.1f);
    EXPECT_FLOAT_EQ(go->localRotation(), 5);

    // A cut-scene whose children are missing still plays its events; the paths are reported.
    Runtime local;
    auto* a = local.CreateObject("scene")->AddComponent<Animator>(LoadFixture("cutscene.json"));
    int shown = 0;
    a->RegisterEvent("ShowDialogue", [&](const AnimationEvent&) { ++shown; });
    for (int i = 0; i < 3; ++i) local.Frame(1.0);
    EXPECT_EQ(shown, 1);
    // Each path is listed once, although the girl is driven by more than one track.
    EXPECT_EQ(a->unresolvedNames(), (std::vector<std::string>{"girl", "boy", "boy/shadow"}));
}

TEST_F(AnimatorTracks, ColourTrackBlendsTheRenderersTint) {
    // The same clip as in the test before, now with a renderer for its colour track to act on.
    Make(LoadFixture("heart_effect.json"));
    auto* sr = go->GetComponent<SpriteRenderer>();
    anim->Advance(0.4f);
    EXPECT_FLOAT_EQ(sr->color.g, 0.4f);
    EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
}

}  // namespace
