/*
 * Loads animator controllers from JSON and checks both outcomes: names turned into indices, events
 * sorted and pictures resolved on success, or one error text that leads to the faulty spot. Good
 * documents come from fixture files, while the broken ones are put together from small string
 * helpers so that each differs from a valid one in a single place. The last test leaves loading
 * aside and samples a track built by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/anim/AnimatorController.h"

using namespace engine;

namespace {

// Ends in a slash, so a file name can be appended directly.
const std::string kFixtures = std::string(ALLEYPAW_SOURCE_DIR) + "/tests/engine/anim/fixtures/";

TEST(AnimatorControllerLoad, EveryFixtureAndShippedControllerLoads) {
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"/tests/engine/anim/fixtures", "/content/anim"}) {
        std::filesystem::path d = std::string(ALLEYPAW_SOURCE_DIR) + dir;
        // A folder that is absent is skipped, because directory_iterator would throw on it.
        if (!std::filesystem::exists(d)) continue;
        for (auto& e : std::filesystem::directory_iterator(d))
            if (e.path().extension() == ".json") files.push_back(e.path());
    }
    // Without a minimum the test would pass on an empty list, for instance when the source folder
    // is set wrongly.
    ASSERT_GE(files.size(), 4u);
    for (auto& f : files) {
        auto r = AnimatorController::LoadFile(f.string());
        EXPECT_TRUE(r) << r.error;
    }
}

TEST(AnimatorControllerLoad, NamesAreTurnedIntoIndices) {
    auto r = AnimatorController::LoadFile(kFixtures + "walker.json");
    ASSERT_TRUE(r) << r.error;
    const AnimatorController& c = *r.controller;
    EXPECT_EQ(c.name(), "walker");
    EXPECT_EQ(c.states()[size_t(c.defaultState())].name, "left_bottom_idle");
    // An unknown name gives -1, which the cast to size_t below would turn into a huge index, so
    // the test has to stop here in that case.
    ASSERT_GE(c.ParameterIndex("isTop"), 0);
    EXPECT_EQ(c.parameters()[size_t(c.ParameterIndex("isTop"))].type, ParameterType::Bool);
    EXPECT_EQ(c.StateIndex("nope"), -1);
    // From "awake": its own exit plus the two any-state walks, in file order.
    EXPECT_EQ(c.TransitionsFrom(c.StateIndex("awake")), (std::vector<int>{0, 1, 2}));
    // Transitions 1 and 2 start from any state and so appear in both lists. The state's own are
    // merged in by file order: 0 comes before them for "awake", and 4 comes after them here.
    EXPECT_EQ(c.TransitionsFrom(c.StateIndex("left_top_walk")), (std::vector<int>{1, 2, 4}));
    // The same picture named twice is one entry; the two "Step" events share one name.
    EXPECT_EQ(c.pictureNames().size(), 10u);
    EXPECT_EQ(c.eventNames().size(), 2u);
    // Without a resolver the load still succeeds and keeps the picture names, but no pictures are
    // made.
    EXPECT_TRUE(c.pictures().empty());
}

TEST(AnimatorControllerLoad, ResolverAtLoadResolvesOnceAndRefusesUnknownPictures) {
    int calls = 0;
    // Knows every name and returns a picture of one white pixel, so the test needs no art. The
    // counter shows how often the loader asks.
    PictureResolver known = [&](const std::string& n) {
        ++calls;
        return Picture::FromImage(n, Image{1, 1, {255, 255, 255, 255}});
    };
    auto r = AnimatorController::LoadFile(kFixtures + "walker.json", known);
    ASSERT_TRUE(r) << r.error;
    // Ten calls for the ten distinct names: a picture used by several keys is resolved once.
    EXPECT_EQ(calls, 10);
    ASSERT_EQ(r.controller->pictures().size(), 10u);
    // Pictures and their names share an index, so an index into one list is valid for the other.
    EXPECT_EQ(r.controller->pictures()[0]->name(), r.controller->pictureNames()[0]);

    // A null picture is how a resolver says that it does not know a name. The whole load then
    // fails, and the error leads from the file over clip and track down to the key.
    PictureResolver none = [](const std::string&) { return PicturePtr{}; };
    auto bad = AnimatorController::LoadFile(kFixtures + "walker.json", none);
    EXPECT_FALSE(bad);
    EXPECT_NE(
        bad.error.find(
            "walker.json: clip \"awake\": track 1 (sprite): key 1: picture \"cat_awake_0\" is not known"),
        std::string::npos)
        << bad.error;
}

TEST(AnimatorControllerLoad, MissingFileNamesThePath) {
    auto r = AnimatorController::LoadFile("/nowhere/cat.json");
    EXPECT_FALSE(r);
    // The full text is compared here, so unlike in the cases below any change in wording breaks
    // the test.
    EXPECT_EQ(r.error, "/nowhere/cat.json: cannot be opened");
}

// A minimal valid document is patched into each broken one, so every case shows one fault.
struct Broken {
    // Only a label, printed when a case fails so that it can be found in the table.
    const char* what;
    std::string doc;
    const char* message;  // expected after "broken.json: "
};

// Puts four fragments into a fixed frame. They are passed without their outer brackets, and an
// empty string leaves that section present but empty. Cases that need a section to be missing
// altogether write their document out by hand.
std::string Doc(const std::string& params, const std::string& states, const std::string& transitions,
                const std::string& clips) {
    return "{\"parameters\":{" + params + "},\"states\":[" + states + "],\"transitions\":[" + transitions +
           "],\"clips\":{" + clips + "}}";
}

// The type of a parameter follows from its default, so this declares the bool "on" and the int
// "n". Conditions in the cases below rely on having one of each.
const std::string P = "\"on\":false,\"n\":0";
// Two states that share one clip, so that a transition has somewhere to start and somewhere to go.
const std::string S = "{\"name\":\"a\",\"clip\":\"c\"},{\"name\":\"b\",\"clip\":\"c\"}";
// The smallest clip that loads: a length and no tracks.
const std::string C = "\"c\":{\"length\":1}";
// Makes one transition from a to b around the given conditions, which leaves the condition as the
// only possible fault.
std::string Tr(const std::string& cond) {
    return "{\"from\":\"a\",\"to\":\"b\",\"conditions\":[" + cond + "]}";
}
// Makes clip "c" with a length of 1 around the given tracks, so key times from 0 to 1 are valid
// and a key at 1.5 lies outside.
std::string Track(const std::string& body) {
    return "\"c\":{\"length\":1,\"tracks\":[" + body + "]}";
}

TEST(AnimatorControllerLoad, BrokenDocumentsAreRefusedWithWhereAndWhat) {
    // Positions in the messages count from 1: in "keys out of order" the entry [0.2,2] follows
    // [0.5,1] and is reported as key 2. Things with a name are reported by it, and a state without
    // one by its number. Some expected texts begin in the middle of the message, since only a part
    // of it has to match.
    const std::vector<Broken> cases = {
        {"not json", "{\"states\":", "is not valid JSON"},
        {"not an object", "[1]", "the document must be an object, not an array"},
        {"unknown top field", "{\"state\":[]}", "unknown field \"state\""},
        {"no clips", "{\"states\":[{\"name\":\"a\",\"clip\":\"c\"}]}",
         "clips: must be an object holding at least one clip"},
        {"no states", "{\"clips\":{" + C + "}}", "states: must be an array holding at least one state"},
        {"parameter type", Doc("\"x\":1.5", S, "", C),
         "parameter \"x\": default must be a bool or an integer, not a number"},
        {"unknown clip", Doc(P, "{\"name\":\"a\",\"clip\":\"zz\"}", "", C),
         "state \"a\": clip \"zz\" is not defined"},
        {"duplicate state", Doc(P, S + ",{\"name\":\"a\",\"clip\":\"c\"}", "", C),
         "state \"a\": is defined twice"},
        {"state without name", Doc(P, "{\"clip\":\"c\"}", "", C),
         "state 1: \"name\" must be a non-empty string"},
        {"negative state speed", Doc(P, "{\"name\":\"a\",\"clip\":\"c\",\"speed\":-1}", "", C),
         "state \"a\": \"speed\" must not be negative"},
        {"unknown default", "{\"states\":[" + S + "],\"defaultState\":\"q\",\"clips\":{" + C + "}}",
         "defaultState: state \"q\" is not defined"},
        {"unknown from", Doc(P, S, "{\"from\":\"x\",\"to\":\"b\",\"onClipEnd\":true}", C),
         "transition 1 (x -> b): state \"x\" is not defined"},
        {"unknown to", Doc(P, S, "{\"from\":\"*\",\"to\":\"y\",\"onClipEnd\":true}", C),
         "transition 1 (* -> y): state \"y\" is not defined"},
        {"always-true transition", Doc(P, S, "{\"from\":\"a\",\"to\":\"b\"}", C),
         "transition 1 (a -> b): has neither conditions nor \"onClipEnd\""},
        {"unknown parameter", Doc(P, S, Tr("{\"parameter\":\"isRun\",\"equals\":true}"), C),
         "transition 1 (a -> b): condition 1: parameter \"isRun\" is not defined"},
        {"bool compared greater", Doc(P, S, Tr("{\"parameter\":\"on\",\"greater\":0}"), C),
         "condition 1: bool parameter \"on\" can only be compared with \"equals\""},
        {"int compared with bool", Doc(P, S, Tr("{\"parameter\":\"n\",\"equals\":true}"), C),
         "condition 1: int parameter \"n\" compared with a bool"},
        {"two operators", Doc(P, S, Tr("{\"parameter\":\"n\",\"less\":1,\"greater\":0}"), C),
         "condition 1: needs exactly one of"},
        {"zero length", Doc(P, S, "", "\"c\":{\"length\":0}"),
         "clip \"c\": \"length\" must be greater than 0"},
        {"missing length", Doc(P, S, "", "\"c\":{\"loop\":true}"), "clip \"c\": \"length\" is missing"},
        {"misspelt loop", Doc(P, S, "", "\"c\":{\"length\":1,\"lop\":true}"),
         "clip \"c\": unknown field \"lop\""},
        {"track without keys", Doc(P, S, "", Track("{\"property\":\"position\",\"keys\":[]}")),
         "clip \"c\": track 1 (position): has no keys"},
        {"unknown property", Doc(P, S, "", Track("{\"property\":\"size\",\"keys\":[[0,1]]}")),
         "clip \"c\": track 1: unknown property \"size\""},
        {"keys out of order", Doc(P, S, "", Track("{\"property\":\"rotation\",\"keys\":[[0.5,1],[0.2,2]]}")),
         "clip \"c\": track 1 (rotation): key 2: time 0.2 is not after the previous key's 0.5"},
        {"key past the end", Doc(P, S, "", Track("{\"property\":\"rotation\",\"keys\":[[1.5,1]]}")),
         "track 1 (rotation): key 1: time 1.5 is outside the clip (0 to 1)"},
        {"key not a pair", Doc(P, S, "", Track("{\"property\":\"rotation\",\"keys\":[0.5]}")),
         "track 1 (rotation): key 1: must be [time, value]"},
        {"position arity", Doc(P, S, "", Track("{\"property\":\"position\",\"keys\":[[0,[1]]]}")),
         "track 1 (position): key 1: value must be an array of 2 or 3 numbers"},
        {"mixed arity", Doc(P, S, "", Track("{\"property\":\"position\",\"keys\":[[0,[1,2]],[1,[1,2,3]]]}")),
         "track 1 (position): key 2: has 3 components where the first key has 2"},
        {"bad colour", Doc(P, S, "", Track("{\"property\":\"color\",\"keys\":[[0,\"#12345\"]]}")),
         "track 1 (color): key 1: colour \"#12345\" must be \"#rrggbb\" or \"#rrggbbaa\""},
        {"alpha range", Doc(P, S, "", Track("{\"property\":\"alpha\",\"keys\":[[0,2]]}")),
         "track 1 (alpha): key 1: alpha must be between 0 and 1"},
        {"active without path", Doc(P, S, "", Track("{\"property\":\"active\",\"keys\":[[0,true]]}")),
         "track 1 (active): needs the \"path\" of the child it shows and hides"},
        {"active not bool", Doc(P, S, "", Track("{\"property\":\"active\",\"path\":\"x\",\"keys\":[[0,1]]}")),
         "track 1 (active): key 1: value must be a bool, not an integer"},
        {"linear sprite",
         Doc(P, S, "", Track("{\"property\":\"sprite\",\"interpolation\":\"linear\",\"keys\":[[0,\"a\"]]}")),
         "track 1 (sprite): cannot be interpolated linearly"},
        {"event outside", Doc(P, S, "", "\"c\":{\"length\":1,\"events\":[{\"time\":2,\"name\":\"E\"}]}"),
         "clip \"c\": event 1: time 2 is outside the clip (0 to 1)"},
        {"event without name", Doc(P, S, "", "\"c\":{\"length\":1,\"events\":[{\"time\":0}]}"),
         "clip \"c\": event 1: \"name\" must be a non-empty string"},
        {"event int argument",
         Doc(P, S, "", "\"c\":{\"length\":1,\"events\":[{\"time\":0,\"name\":\"E\",\"int\":\"3\"}]}"),
         "clip \"c\": event 1: \"int\" must be an integer, not a string"},
        {"end event with time",
         Doc(P, S, "", "\"c\":{\"length\":1,\"endEvent\":{\"name\":\"E\",\"time\":1}}"),
         "clip \"c\": endEvent: unknown field \"time\""},
    };
    // Uses EXPECT throughout, so one wrong case does not hide the ones after it.
    for (const Broken& b : cases) {
        auto r = AnimatorController::LoadText(b.doc, "anim/broken.json");
        EXPECT_FALSE(r) << b.what;
        // rfind with position 0 can match only at the very start, so this checks that the error
        // begins with the file's name.
        EXPECT_EQ(r.error.rfind("anim/broken.json: ", 0), 0u) << b.what << ": " << r.error;
        EXPECT_NE(r.error.find(b.message), std::string::npos) << b.what << ": " << r.error;
    }
}

TEST(AnimatorControllerLoad, EventsAreSortedByTimeKeepingFileOrderForTies) {
    auto r = AnimatorController::LoadText(
        R"({"states":[{"name":"a","clip":"c"}],"clips":{"c":{"length":1,"events":[
            {"time":0.5,"name":"Late"},{"time":0.1,"name":"First","int":7},{"time":0.5,"name":"Later","string":"s"}]}}})",
        "x");
    ASSERT_TRUE(r) << r.error;
    // The file lists 0.5, 0.1 and 0.5, so "First" moves to the front while "Late" must stay ahead
    // of "Later". A sort that is not stable could swap those two.
    const auto& ev = r.controller->clips()[0].events;
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].name, "First");
    // hasInt tells an event that was given a number from one that was not, which the value alone
    // could not do for 0.
    EXPECT_TRUE(ev[0].hasInt);
    EXPECT_EQ(ev[0].intParameter, 7);
    EXPECT_EQ(ev[1].name, "Late");
    EXPECT_EQ(ev[2].name, "Later");
    EXPECT_EQ(ev[2].stringParameter, "s");
    EXPECT_FALSE(ev[2].hasInt);
}

TEST(AnimationTrackSample, StepHoldsLinearBlendsAndEndsHold) {
    AnimationTrack t;
    // Times and values run in parallel: the first value belongs to 0.5 and the second to 1.5. A
    // value has four slots, of which this test compares the first two.
    t.times = {0.5f, 1.5f};
    t.values = {KeyValue{0, 10, 0, 0}, KeyValue{2, 30, 0, 0}};
    struct Case {
        Interpolation mode;
        float at;
        float x, y;
    };
    for (const Case& c : std::vector<Case>{{Interpolation::Linear, 0.0f, 0, 10},
                                           {Interpolation::Linear, 1.0f, 1, 20},
                                           {Interpolation::Linear, 1.5f, 2, 30},
                                           {Interpolation::Linear, 9.0f, 2, 30},
                                           {Interpolation::Step, 1.49f, 0, 10},
                                           {Interpolation::Step, 1.5f, 2, 30}}) {
        t.interpolation = c.mode;
        // At 1.0 the track is halfway between its keys, since (1.0 - 0.5) / (1.5 - 0.5) = 0.5.
        // Linear blending therefore gives x = 1 and y = 20. Time 0 lies before the first key and 9
        // after the last, and both hold the nearest key. In step mode the first key lasts through
        // 1.49 and the second takes over exactly at 1.5.
        KeyValue v = t.Sample(c.at);
        EXPECT_FLOAT_EQ(v[0], c.x) << c.at;
        EXPECT_FLOAT_EQ(v[1], c.y) << c.at;
    }
}

}  // namespace
