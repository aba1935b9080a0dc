/*
 * Parses recipes that use sections, a form and named patterns, and checks the flat list of tracks
 * and notes they expand into. Sections are laid end to end along the form, patterns are replaced
 * by their notes inside a sequence, and transpositions add up on the way. The last test feeds in
 * recipes with one mistake each and looks for the path of the offending field in the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"

using namespace synth;

namespace {

// A parse error is recorded with its text, and an empty recipe is returned so that the caller's
// own checks can go on.
Recipe Parse(const std::string& text) {
    RecipeResult r = ParseRecipe(text, "test.json");
    EXPECT_TRUE(r.recipe) << r.error;
    return r.recipe ? *r.recipe : Recipe{};
}

// (beat, midi) of every note of every track, in track order.
std::vector<std::pair<double, int>> NotesOf(const Recipe& r) {
    // Beats count from the start of the piece, so a section's offset shows up in the result.
    std::vector<std::pair<double, int>> out;
    for (const Track& t : r.tracks)
        for (const Note& n : t.notes) out.emplace_back(n.beat, n.midi);
    return out;
}

// A form plays its sections one after another, each shifted to its place and transposed; a change
// rewrites fields of a named track for that entry only; the whole-piece tracks span every section.
TEST(RecipeForm, SectionsPlayInFormOrderTransposedAndChanged) {
    // At tempo 60 a beat lasts one second. A is one bar of 4 beats and B is 2 beats, so the form
    // puts A at 0, B at 4 and the second A at 6, ending at 10.
    Recipe r = Parse(R"({"tempo": 60, "loop": true,
        "sections": {
          "A": {"bars": 1, "tracks": [{"name": "tune", "instrument": "lead", "seq": "C4:2 E4:2"}]},
          "B": {"beats": 2, "tracks": [{"name": "tune", "instrument": "pluck", "notes": [[1, 1, "G4"]]}]}},
        "form": ["A", "B", {"section": "A", "transpose": 2, "change": {"tune": {"instrument": "mallet", "volume": 0.3}}}],
        "tracks": [{"name": "pad", "instrument": "noise", "notes": [[0, 10, "C4"]]}]})");
    ASSERT_TRUE(r.lengthSeconds);
    EXPECT_DOUBLE_EQ(*r.lengthSeconds, 10.0);  // 4 + 2 + 4 beats at one a second
    ASSERT_EQ(r.form.size(), 3u);
    EXPECT_EQ(r.form[1].section, "B");
    EXPECT_DOUBLE_EQ(r.form[1].startBeat, 4);
    EXPECT_DOUBLE_EQ(r.form[2].startBeat, 6);
    EXPECT_EQ(r.form[2].transpose, 2);

    // The pad comes first with (0, 60). The first A gives C4 and E4 at 0 and 2; B's G4 at its beat
    // 1 lands on 4 + 1 = 5; the second A starts at 6 and is raised by 2, so 60 and 64 become 62
    // and 66.
    std::vector<std::pair<double, int>> want = {{0, 60}, {0, 60}, {2, 64}, {5, 67}, {6, 62}, {8, 66}};
    EXPECT_EQ(NotesOf(r), want);
    // One pad plus one track for each of the three form entries: a section played twice gives two
    // separate tracks, which lets a change touch just one of them.
    ASSERT_EQ(r.tracks.size(), 4u);
    EXPECT_EQ(r.tracks[0].name, "pad");
    EXPECT_EQ(r.tracks[1].voice.instrument, Instrument::Lead);
    EXPECT_EQ(r.tracks[3].name, "A/tune");
    EXPECT_EQ(r.tracks[3].voice.instrument, Instrument::Mallet);
    EXPECT_DOUBLE_EQ(r.tracks[3].volume, 0.3);
    EXPECT_DOUBLE_EQ(r.tracks[1].volume, 0.8);  // the first A keeps its own fields

    PcmAudio a = Render(r);
    // The pad ends exactly on beat 10, and with a set length its release must not make the piece
    // longer.
    EXPECT_EQ(a.frames(), 10u * 44100);
}

TEST(RecipeForm, PatternsExpandInPlaceWithTheirShiftAndTheTracksTranspose) {
    // "walk" is C4 D4 E4, then C3 D3 an octave down, filling beats 0 to 4. The rest takes beat 5,
    // and "step" raised by 7 follows at 6 and 7. The track's own transpose of 1 goes on top of
    // each shift: 48 + 1 = 49 for the C3, and 60 + 7 + 1 = 68 for the first note after the rest.
    Recipe r = Parse(R"({"tempo": 60,
        "patterns": {"step": "C4:1 D4:1", "walk": ["$step E4:1", "$step^-12"]},
        "tracks": [{"instrument": "bass", "transpose": 1, "seq": "$walk r:1 $step^7"}]})");
    std::vector<std::pair<double, int>> want = {{0, 61}, {1, 63}, {2, 65}, {3, 49},
                                                {4, 51}, {6, 68}, {7, 70}};
    EXPECT_EQ(NotesOf(r), want);
}

TEST(RecipeForm, MistakesNameTheFieldAndTheSection) {
    // `expected` need only occur somewhere in the error, so some cases give the full path and
    // others just the telling phrase.
    struct Case {
        std::string text;
        std::string expected;
    };
    // A sound set of sections without the braces around it, so each case can add its one mistake
    // and close the object.
    const std::string a =
        R"("sections": {"A": {"bars": 1, "tracks": [{"name": "t", "instrument": "lead", "seq": "C4:4"}]}})";
    // A change is merged into the section's track before that track is read, so the misspelt
    // "volum" is reported under sections.A.tracks[0] and not under the form. List positions count
    // from 0 but tokens within a sequence from 1. G9 is already the top note, 127, so raising it
    // by 12 leaves the range.
    const Case cases[] = {
        {"{" + a + "}", "bad.json: form: is missing"},
        {"{" + a + R"(, "form": ["A", "Z"]})", "bad.json: form[1]: no section named \"Z\""},
        {"{" + a + R"(, "form": ["A"], "bars": 4})",
         "bad.json: bars: a piece with a \"form\" is as long as its sections"},
        {"{" + a + R"(, "form": [{"section": "A", "change": {"x": {"volume": 1}}}]})",
         "bad.json: form[0].change.x: must be fields for a track of that name in section \"A\""},
        {"{" + a + R"(, "form": [{"section": "A", "transpose": 30}]})",
         "bad.json: form[0].transpose: must be a number"},
        {"{" + a + R"(, "form": [{"section": "A", "change": {"t": {"volum": 1}}}]})",
         "bad.json: sections.A.tracks[0].volum: unknown field"},
        {R"({"sections": {"A": {"bars": 1, "tracks": [{"instrument": "lead", "seq": "C4:4 D4:1"}]}}, "form": ["A"]})",
         "bad.json: sections.A.tracks[0]: a note starts at beat 4, at or after the end (beat 4)"},
        {R"({"sections": {"A": {"tracks": [{"instrument": "lead", "seq": "C4:1"}]}}, "form": ["A"]})",
         "bad.json: sections.A: give one of \"bars\", \"beats\""},
        {R"({"sections": {"A": {"bars": 1, "tracks": []}}, "form": ["A"]})",
         "bad.json: sections.A.tracks: must be a non-empty list"},
        {R"({"tracks": [{"instrument": "lead", "seq": "C4:1 $nope"}]})",
         "bad.json: tracks[0].seq (token 2 \"$nope\"): no pattern named \"nope\""},
        {R"({"patterns": {"a": "$b", "b": "$a"}, "tracks": [{"instrument": "lead", "seq": "$a"}]})",
         "patterns use each other in a circle"},
        {R"({"patterns": {"a": "C4:1"}, "tracks": [{"instrument": "lead", "seq": "$a^x"}]})",
         "the shift after '^' must be a whole number"},
        {R"({"patterns": {"a": "C4:x"}, "tracks": [{"instrument": "lead", "seq": "$a"}]})",
         "bad.json: patterns.a[0] (token 1 \"C4:x\"): length must be"},
        {R"({"tracks": [{"instrument": "lead", "transpose": 12, "seq": "G9:1"}]})",
         "transposed out of the note range"},
        {R"({"quality": 2, "tracks": [{"instrument": "lead", "seq": "C4:1"}]})",
         "bad.json: quality: must be a number from -0.1 to 1"},
    };
    for (const Case& c : cases) {
        RecipeResult r = ParseRecipe(c.text, "bad.json");
        // A mistake must leave no recipe at all, not one with the bad field skipped.
        EXPECT_FALSE(r.recipe) << c.text;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.text << "\n  gave: " << r.error;
    }
}

}  // namespace
