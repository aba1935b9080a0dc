/*
 * Follows the synthesiser from note names through recipe parsing and rendering to WAV and Ogg
 * bytes. Small recipes written in the tests check timing, loops, panning and levels against
 * numbers worked out by hand. The shipped recipes are compared with the encoded files in the data
 * folder, so that folder must be built first and be up to date. Error cases check the messages,
 * once through the parser and once by running the command-line tool.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tools/synth/NoteName.h"
#include "tools/synth/OggVorbis.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/Voice.h"
#include "tools/synth/WavWriter.h"

using namespace synth;

namespace {

// Records a parse error and hands back an empty recipe, so a test can go on without dereferencing
// an absent one.
Recipe Parse(const std::string& text) {
    RecipeResult r = ParseRecipe(text, "test.json");
    EXPECT_TRUE(r.recipe) << r.error;
    return r.recipe ? *r.recipe : Recipe{};
}

// The largest distance from zero over all channels. Samples are widened to int first, so -32768
// counts as 32768.
int PeakOf(const PcmAudio& a) {
    int peak = 0;
    for (int16_t s : a.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Binary mode keeps the bytes as they are for the comparison with encoded audio. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(NoteNames, NamesToMidiAndBack) {
    struct Case {
        const char* name;
        int midi;
    };
    // An accidental may cross the octave line: B#3 is the same key as C4, and Cb4 the same as B3.
    // C-1 and G9 are the two ends of the range, 0 and 127.
    for (Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#5", 78}, Case{"Bb3", 58}, Case{"c4", 60},
                   Case{"C-1", 0}, Case{"G9", 127}, Case{"B#3", 60}, Case{"Cb4", 59}}) {
        EXPECT_EQ(ParseNoteName(c.name), c.midi) << c.name;
    }
    // Cb-1 would be -1 and G#9 would be 128, each one step out of range. "r" is a rest in a
    // sequence, not a note.
    for (const char* bad : {"", "C", "H4", "C#", "C10", "4C", "C4x", "Cb-1", "G#9", "C-2", "r"})
        EXPECT_FALSE(ParseNoteName(bad)) << bad;
    // A4 is the reference pitch. C4 lies nine semitones below it, and 440 * 2^(-9/12) is about
    // 261.6256.
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
    EXPECT_NEAR(NoteFrequency(60), 261.6256, 1e-3);
}

TEST(Render, LengthComesFromBarsBeatsSecondsOrTheLastRelease) {
    struct Case {
        const char* lengthFields;
        // Two bars are 8 beats or 5.333 s. Three beats are 2 s, whether given as "beats" or as one
        // bar of three. With no length field the piece ends with the last release: 0.667 + 0.2 s.
        double seconds;
    };
    // Tempo 90: a beat is 2/3 s; the lone note ends at beat 1, then its 0.2 s release.
    for (Case c : {Case{R"("bars": 2,)", 2 * 4 * 2.0 / 3}, Case{R"("beats": 3, "beatsPerBar": 3,)", 2.0},
                   Case{R"("bars": 1, "beatsPerBar": 3,)", 2.0}, Case{R"("seconds": 0.75,)", 0.75},
                   Case{"", 2.0 / 3 + 0.2}}) {
        // Each non-empty length text ends in a comma because it is spliced in just before
        // "tracks".
        std::string text =
            std::string(R"({"sampleRate": 8000, "channels": 1, "tempo": 90, )") + c.lengthFields +
            R"("tracks": [{"instrument": "mallet", "release": 0.2, "notes": [[0, 1, "C4"]]}]})";
        PcmAudio a = Render(Parse(text));
        SCOPED_TRACE(text);
        EXPECT_EQ(a.channels, 1);
        EXPECT_EQ(a.sampleRate, 8000);
        // Lengths round to the nearest frame: 5.333 s at 8000 Hz is 42666.7, so 42667 frames are
        // expected.
        EXPECT_EQ(a.frames(), size_t(std::lround(c.seconds * 8000)));
    }
}

TEST(Render, SequencesChordsAndRepeatsPlaceNotesOnTheirBeats) {
    // C4 starts at beat 2 and lasts to 3, the half-beat rest leads to 3.5, the chord sounds until
    // 4 and A4 until 5, where the second pass begins. The bar line takes no time, and the second
    // string carries on where the first one stopped.
    Recipe r = Parse(R"({"tempo": 60, "tracks": [{"instrument": "pluck", "from": 2, "repeat": 2,
        "seq": ["C4:1 r:.5 | E4+G4:.5@0.5", "A4:1"]}]})");
    ASSERT_EQ(r.tracks.size(), 1u);
    std::vector<std::pair<double, int>> got;
    for (const Note& n : r.tracks[0].notes) got.emplace_back(n.beat, n.midi);
    std::vector<std::pair<double, int>> want = {{2, 60}, {3.5, 64}, {3.5, 67}, {4, 69},
                                                {5, 60}, {6.5, 64}, {6.5, 67}, {7, 69}};
    EXPECT_EQ(got, want);
    // Note 1 is the chord's E4: the number after "@" is its velocity, the one after ":" its length
    // in beats.
    EXPECT_DOUBLE_EQ(r.tracks[0].notes[1].velocity, 0.5);
    EXPECT_DOUBLE_EQ(r.tracks[0].notes[1].length, 0.5);
}

TEST(Render, EveryInstrumentStartsAndEndsInSilence) {
    // A new instrument has to be added to this list by hand to be covered.
    for (Instrument i : {Instrument::Pluck, Instrument::Mallet, Instrument::Lead, Instrument::Bass,
                         Instrument::Noise, Instrument::Kick, Instrument::Shaker}) {
        VoiceDef v = InstrumentDefaults(i);
        v.attack = 0;  // the shortest ramps the voice allows must still be there
        v.release = 0;
        std::vector<float> s = RenderVoice(v, 220, 0.3, 1.0, 44100, 5);
        SCOPED_TRACE(int(i));
        // 0.3 s is 13230 samples. The voice must be longer than that, since its release comes
        // after the note's own length even when set to 0.
        ASSERT_GT(s.size(), size_t(0.3 * 44100));
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::abs(x));
        // The limits below are fractions of the peak, so they mean nothing unless the voice really
        // sounds.
        EXPECT_GT(peak, 0.05f);
        // Within the first and the last sample, nothing jumps: a click would be a step near full level.
        EXPECT_LT(std::abs(s.front()), 0.01f * peak);
        EXPECT_LT(std::abs(s.back()), 0.01f * peak);
        // The rise from the first sample to the second is limited too, since a voice could start
        // at zero and still jump right after it.
        EXPECT_LT(std::abs(s[1] - s[0]), 0.05f * peak);
    }
}

TEST(Render, LoopTailsWrapToTheStart_OneShotsDoNot) {
    // The note ends on beat 4, exactly where the piece ends, so its half-second release lies
    // wholly past the end: a loop has to put it somewhere, a one-shot cuts it.
    const char* body = R"("sampleRate": 8000, "channels": 1, "tempo": 60, "beats": 4,
        "tracks": [{"instrument": "mallet", "release": 0.5, "notes": [[3.5, 0.5, "C5"]]}]})";
    PcmAudio loop = Render(Parse(std::string(R"({"loop": true, )") + body));
    PcmAudio once = Render(Parse(std::string("{") + body));
    // The tail must not lengthen either version.
    ASSERT_EQ(loop.frames(), 4u * 8000);
    ASSERT_EQ(once.frames(), 4u * 8000);
    // Sums absolute sample values over a range. The audio is mono, so sample and frame positions
    // are the same.
    auto energy = [](const PcmAudio& a, size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += std::abs(double(a.samples[i]));
        return e;
    };
    // 2000 frames are the first 0.25 s, the louder half of the wrapped release; no note of the
    // piece itself starts there.
    EXPECT_GT(energy(loop, 0, 2000), 1000.0);  // the release sounds at the start of the next pass
    EXPECT_EQ(energy(once, 0, 2000), 0.0);
    // 64 is about 0.2 % of full scale, low enough that the cut does not click.
    EXPECT_LT(std::abs(once.samples.back()), 64);  // the cut end of the one-shot is faded
}

TEST(Render, PanPlacesATrackAndPeakIsNormalisedBelowFullScale) {
    PcmAudio a = Render(Parse(R"({"peak": -6, "tracks": [
        {"instrument": "lead", "pan": -1, "notes": [[0, 1, "A4"]]}]})"));
    ASSERT_EQ(a.channels, 2);
    int right = 0;
    // Stereo samples are interleaved left first, so the odd positions are the right channel.
    for (size_t i = 1; i < a.samples.size(); i += 2) right = std::max(right, std::abs(int(a.samples[i])));
    // Panned fully left, the right side may hold no more than a rounding step.
    EXPECT_LT(right, 2);
    // -6 dB is a factor of about 0.501, so the loudest sample should be near 16422, give or take
    // one.
    EXPECT_NEAR(PeakOf(a), 32767 * std::pow(10.0, -6.0 / 20), 1.0);
}

TEST(Render, SameRecipeSameBytes_WavHeaderDescribesTheSamples) {
    // The noise and shaker tracks are here because random sound would be the first thing to differ
    // between two renders.
    Recipe r = Parse(R"({"tempo": 100, "tracks": [
        {"instrument": "pluck", "seq": "C4:.5 E4:.5 G4:1"}, {"instrument": "noise", "volume": 0.3, "notes": [[0, 2, "C4"]]},
        {"instrument": "shaker", "seq": "C4:.25 C4:.25 C4:.25"}]})");
    std::string first = EncodeWav(Render(r));
    EXPECT_EQ(first, EncodeWav(Render(r)));
    // The header takes 44 bytes. This is asserted because the reads below index into it.
    ASSERT_GT(first.size(), 44u);
    auto le32 = [&](size_t at) {
        // Each byte goes through uint8_t first: char may be signed, and a byte such as AC would
        // otherwise spread its sign over the higher bits.
        return uint32_t(uint8_t(first[at])) | uint32_t(uint8_t(first[at + 1])) << 8 |
               uint32_t(uint8_t(first[at + 2])) << 16 | uint32_t(uint8_t(first[at + 3])) << 24;
    };
    EXPECT_EQ(first.substr(0, 4), "RIFF");
    // The RIFF size leaves out the eight bytes of its own tag and size field; the data size at 40
    // leaves out the whole header.
    EXPECT_EQ(le32(4), first.size() - 8);
    EXPECT_EQ(first.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(24), 44100u);
    EXPECT_EQ(first.substr(36, 4), "data");
    EXPECT_EQ(le32(40), first.size() - 44);
}

// What sounds in one part of a piece's form, relative to the part's start: two parts with the same
// fingerprint sound the same.
std::vector<std::tuple<double, int, int>> PartFingerprint(const Recipe& r, int part) {
    // Start times are rounded to 96ths of a beat, so parts at different places in the piece
    // compare equal despite floating-point error: a note half a beat in gives 48 in each. Note
    // length, velocity and volume are not part of it, and neither are tracks that belong to no
    // form part. A transposed repeat counts as different.
    std::vector<std::tuple<double, int, int>> out;
    for (const Track& t : r.tracks)
        if (t.formPart == part)
            for (const Note& n : t.notes)
                out.emplace_back(std::round((n.beat - r.form[size_t(part)].startBeat) * 96), n.midi,
                                 int(t.voice.instrument));
    // Sorted, so the order of the tracks in the recipe makes no difference.
    std::sort(out.begin(), out.end());
    return out;
}

double RmsOf(const PcmAudio& a) {
    // Dividing by at least 1 makes empty audio come out as 0.
    double sum = 0;
    for (int16_t s : a.samples) sum += double(s) * s;
    return std::sqrt(sum / double(std::max<size_t>(1, a.samples.size()))) / 32768.0;
}

// Every shipped recipe, as the build encoded it: music pieces "bgm_*" are loops of two minutes or more
// whose form has at least three parts that sound different, none of them more than half the piece;
// effects stay under a second; all keep their headroom through the encoder and are smaller than WAV.
TEST(ShippedRecipes, EncodedSoundsKeepTheirLengthsLevelsAndVariety) {
    namespace fs = std::filesystem;
    std::vector<fs::path> recipes;
    for (const auto& e : fs::directory_iterator(fs::path(ALLEYPAW_SOURCE_DIR) / "content/sound"))
        if (e.path().extension() == ".json") recipes.push_back(e.path());
    // A directory is listed in no particular order; sorting keeps failure output the same from run
    // to run.
    std::sort(recipes.begin(), recipes.end());
    // Without a minimum, an empty or wrong folder would pass because the loop has nothing to
    // check.
    ASSERT_GE(recipes.size(), 4u);
    for (const fs::path& path : recipes) {
        std::string name = path.stem().string();
        SCOPED_TRACE(name);
        RecipeResult r = LoadRecipe(path.string());
        ASSERT_TRUE(r.recipe) << r.error;
        const Recipe& recipe = *r.recipe;
        std::string file = std::string(ALLEYPAW_DATA_DIR) + "/sound/" + name + ".ogg";
        // A leftover WAV of the same name must not lie beside the encoded sound.
        EXPECT_FALSE(fs::exists(std::string(ALLEYPAW_DATA_DIR) + "/sound/" + name + ".wav"));
        PcmAudio a;
        std::string error;
        ASSERT_TRUE(ReadOggVorbis(file, a, &error)) << error;
        EXPECT_EQ(a.sampleRate, recipe.sampleRate);
        EXPECT_EQ(a.channels, recipe.channels);
        // 44 header bytes plus two bytes a sample is the size the same audio would have as WAV.
        EXPECT_LT(fs::file_size(file), 44 + a.samples.size() * 2);

        // A match at position 0 means that the name starts with "bgm_". The prefix alone decides
        // which rules apply, and the recipe's loop flag has to agree with it.
        bool music = name.rfind("bgm_", 0) == 0;
        EXPECT_EQ(recipe.loop, music);
        if (music) {
            ASSERT_TRUE(recipe.lengthSeconds);
            EXPECT_EQ(a.frames(), size_t(std::lround(*recipe.lengthSeconds * recipe.sampleRate)));
            EXPECT_GE(a.seconds(), 120.0);
            EXPECT_LE(a.seconds(), 300.0);
            EXPECT_GT(RmsOf(a), 0.06);
            EXPECT_LT(RmsOf(a), 0.3);
            // `distinct` and `beatsOf` run in parallel: one entry for each different-sounding part
            // and the beats it fills in total. A form A B A of 8 beats each gives two entries with
            // 16 and 8; the 16 would exceed half of 24 and fail.
            std::vector<std::vector<std::tuple<double, int, int>>> distinct;
            std::vector<double> beatsOf;
            for (size_t p = 0; p < recipe.form.size(); ++p) {
                auto print = PartFingerprint(recipe, int(p));
                auto it = std::find(distinct.begin(), distinct.end(), print);
                if (it == distinct.end()) {
                    distinct.push_back(print);
                    beatsOf.push_back(0);
                    // Adding to the vector may move its contents, so the iterator is taken anew
                    // before its position is used.
                    it = distinct.end() - 1;
                }
                beatsOf[size_t(it - distinct.begin())] += recipe.form[p].beats;
            }
            EXPECT_GE(distinct.size(), 3u);
            // The length in beats comes from the whole piece, the same span the encoded file was
            // measured against above.
            double total = *recipe.lengthSeconds / recipe.secondsPerBeat();
            for (double beats : beatsOf) EXPECT_LE(beats, total / 2);
        } else {
            EXPECT_GE(a.seconds(), 0.05);
            EXPECT_LE(a.seconds(), 1.0);
            // Effects are quick to render: they must be exactly what the build made of the recipe.
            std::string bytes = ReadFile(file);
            // Any change to the renderer or the encoder alters these bytes, so the sounds have to
            // be rebuilt before this passes. Music is checked by length, level and form alone.
            EXPECT_EQ(EncodeOggVorbis(Render(recipe), recipe.quality, &error), bytes);
        }
        // Lossy coding moves peaks a little: a decibel above the recipe's peak, and never full scale.
        int peak = PeakOf(a);
        // A recipe peak of -6 dB allows up to -5 dB here, which is 18426.
        EXPECT_LE(peak, int(32767 * std::pow(10.0, (recipe.peakDb + 1) / 20)));
        EXPECT_LT(peak, 32000);
        // A lower bound of about a quarter of full scale, so that a nearly silent file fails.
        EXPECT_GT(peak, 8000);
    }
}

TEST(RecipeErrors, NameTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // A valid track, so that the mistake in a case using it lies in the field beside it.
    const std::string track = R"({"instrument": "pluck", "notes": [[0, 1, "C4"]]})";
    // Messages give the file, the path to the field and the accepted values. Notes and list
    // entries count from 0, tokens in a sequence from 1. In the last case a note at beat 4 of a
    // 4-beat piece is refused: the end itself is no longer part of the piece.
    const Case cases[] = {
        {"{ not json", "bad.json: not valid JSON"},
        {"[1, 2]", "bad.json: must be a JSON object"},
        {R"({"tempo": 120})", "bad.json: tracks: is missing"},
        {R"({"tracks": []})", "bad.json: tracks: must be a non-empty list"},
        {R"({"tempo": "fast", "tracks": [)" + track + "]}",
         "bad.json: tempo: must be a number from 20 to 400"},
        {R"({"sampleRate": 44100.5, "tracks": [)" + track + "]}",
         "bad.json: sampleRate: must be a whole number"},
        {R"({"channels": 3, "tracks": [)" + track + "]}", "bad.json: channels: must be a number from 1 to 2"},
        {R"({"tempos": 120, "tracks": [)" + track + "]}", "bad.json: tempos: unknown field"},
        {R"({"bars": 2, "seconds": 3, "tracks": [)" + track + "]}", "bad.json: seconds: give only one"},
        {R"({"loop": true, "tracks": [)" + track + "]}", "bad.json: loop: a loop needs its length"},
        {R"({"tracks": [)" + track + R"(, {"instrument": "piano", "notes": []}]})",
         "bad.json: tracks[1].instrument: must be one of pluck, mallet, lead, bass, noise, kick, shaker"},
        {R"({"tracks": [{"notes": []}]})", "bad.json: tracks[0].instrument: is missing"},
        {R"({"tracks": [{"instrument": "lead", "volum": 1, "notes": []}]})",
         "bad.json: tracks[0].volum: unknown field"},
        {R"({"tracks": [{"instrument": "lead", "volume": 1.5, "notes": []}]})",
         "bad.json: tracks[0].volume: must be a number from 0 to 1"},
        {R"({"tracks": [{"instrument": "lead"}]})", "bad.json: tracks[0]: needs \"notes\" or \"seq\""},
        {R"({"tracks": [{"instrument": "lead", "notes": [[0, 1, "C4"], [1, 1, "H4"]]}]})",
         "bad.json: tracks[0].notes[1]: \"H4\" is not a note name"},
        {R"({"tracks": [{"instrument": "lead", "notes": [[0, 0, "C4"]]}]})",
         "bad.json: tracks[0].notes[0]: length must be"},
        {R"({"tracks": [{"instrument": "lead", "notes": [[0, 1]]}]})",
         "bad.json: tracks[0].notes[0]: must be [beat"},
        {R"({"tracks": [{"instrument": "lead", "notes": [[0, 1, "C4", 2]]}]})",
         "bad.json: tracks[0].notes[0]: velocity must be"},
        {R"({"tracks": [{"instrument": "lead", "seq": "C4:1 E4"}]})",
         "bad.json: tracks[0].seq (token 2 \"E4\"): must be NOTE:BEATS"},
        {R"({"tracks": [{"instrument": "lead", "seq": ["C4:1", "E4:x"]}]})",
         "bad.json: tracks[0].seq[1] (token 1 \"E4:x\"): length must be"},
        {R"({"tracks": [{"instrument": "lead", "seq": "C4+Q4:1"}]})", "\"Q4\" is not a note name"},
        {R"({"tracks": [{"instrument": "lead", "from": 2, "notes": []}]})",
         "bad.json: tracks[0].from: only applies to \"seq\""},
        {R"({"tempo": 60, "beats": 4, "tracks": [{"instrument": "lead", "notes": [[4, 1, "C4"]]}]})",
         "bad.json: tracks[0]: a note starts at beat 4, at or after the end (beat 4)"},
    };
    for (const Case& c : cases) {
        RecipeResult r = ParseRecipe(c.text, "bad.json");
        // The text goes into the failure output because the cases have no names of their own.
        EXPECT_FALSE(r.recipe) << c.text;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.text << "\n  gave: " << r.error;
    }
}

TEST(SynthTool, ReportsABadRecipeAndWritesNoFile) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("alleypaw_synth_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "broken.json") << R"({"tracks": [{"instrument": "kazoo", "notes": []}]})";
    // Runs the built program itself, so this also covers its exit status and what it prints, which
    // the parser tests cannot see.
    std::string tool = std::string(ALLEYPAW_BINARY_DIR) + "/src/tools/synth/alleypaw-synth";
    // Standard error goes to a file in the same folder, since std::system gives back nothing but a
    // status.
    std::string cmd = tool + " " + (dir / "broken.json").string() + " " + (dir / "out.wav").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    // The recipe must be refused before the output is opened; even an empty WAV left behind would
    // fail here.
    EXPECT_FALSE(fs::exists(dir / "out.wav"));
    std::string err = ReadFile((dir / "err.txt").string());
    EXPECT_NE(err.find("broken.json: tracks[0].instrument: must be one of"), std::string::npos) << err;
    fs::remove_all(dir);
}

}  // namespace
