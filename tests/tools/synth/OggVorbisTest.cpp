/*
 * Renders recipes to PCM, sends them through the Ogg Vorbis encoder and decoder, and compares what
 * comes back with what went in. Vorbis is lossy, so rate, channels and frame count must match
 * exactly while loudness and peak get a tolerance. Input that is no Ogg stream, or no readable
 * file, must give false and a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/synth/OggVorbis.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"

using namespace synth;

namespace {

// Root mean square as a fraction of full scale, 32768 being the largest magnitude of a 16-bit
// sample. Empty audio gives 0 instead of a division by zero.
double Rms(const PcmAudio& a) {
    double sum = 0;
    for (int16_t s : a.samples) sum += double(s) * s;
    return a.samples.empty() ? 0 : std::sqrt(sum / double(a.samples.size())) / 32768.0;
}

int Peak(const PcmAudio& a) {
    int peak = 0;
    for (int16_t s : a.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// A recipe that does not parse is recorded as a failure, and empty audio is returned instead of
// dereferencing an absent recipe.
PcmAudio RenderText(const std::string& text) {
    RecipeResult r = ParseRecipe(text, "test.json");
    EXPECT_TRUE(r.recipe) << r.error;
    return r.recipe ? Render(*r.recipe) : PcmAudio{};
}

// Through the encoder and back: the exact length, the channels and the rate survive, the level within
// a fraction of a decibel, and the same samples always give the same file.
TEST(OggVorbis, RoundTripKeepsLengthAndLevel) {
    struct Case {
        const char* what;
        std::string recipe;
        double quality;
    };
    // The music has 8 beats of notes in 9 beats of length, so its last beat holds just the fading
    // tail. 1.2345 s at 22050 Hz is about 27220.7 frames, an awkward length that the codec must
    // not round to a block of its own.
    const Case cases[] = {
        {"stereo music", R"({"tempo": 120, "beats": 9, "tracks": [
            {"instrument": "lead", "pan": -0.4, "seq": "C5:1 E5:1 G5:2 | A5:1 G5:1 E5:2"},
            {"instrument": "bass", "pan": 0.3, "seq": "C3:2 G2:2 | A2:2 F2:2"}]})",
         0.3},
        {"a short mono effect",
         R"({"channels": 1, "tracks": [{"instrument": "mallet", "notes": [[0, 0.3, "E6"]]}]})", 0.3},
        {"an odd length at 22050 Hz, lowest quality",
         R"({"sampleRate": 22050, "seconds": 1.2345, "tracks": [{"instrument": "pluck", "seq": "A3:1 C4:1"}]})",
         -0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcmAudio original = RenderText(c.recipe);
        std::string error;
        std::string bytes = EncodeOggVorbis(original, c.quality, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        EXPECT_EQ(bytes, EncodeOggVorbis(original, c.quality, &error));
        // Samples take two bytes, so this allows a third of the raw size: 4.5 s of stereo at 44100
        // Hz is 793800 bytes and must shrink below 264600.
        EXPECT_LT(bytes.size(), original.samples.size() * 2 / 3);  // well below the WAV's size

        PcmAudio decoded;
        ASSERT_TRUE(DecodeOggVorbis(bytes, decoded, &error)) << error;
        EXPECT_EQ(decoded.sampleRate, original.sampleRate);
        EXPECT_EQ(decoded.channels, original.channels);
        EXPECT_EQ(decoded.frames(), original.frames());
        // Half a decibel either way is a level ratio between about 0.94 and 1.06.
        EXPECT_NEAR(20 * std::log10(Rms(decoded) / Rms(original)), 0.0, 0.5);
        EXPECT_NEAR(double(Peak(decoded)) / Peak(original), 1.0, 0.12);
    }
}

TEST(OggVorbis, DecodingSomethingElseFails) {
    PcmAudio out;
    std::string error;
    EXPECT_FALSE(DecodeOggVorbis("RIFF....WAVEfmt ", out, &error));
    EXPECT_EQ(error, "not an Ogg Vorbis stream");
    // Reading from a path has to put that path in front of the reason.
    EXPECT_FALSE(ReadOggVorbis("/nonexistent/x.ogg", out, &error));
    EXPECT_NE(error.find("/nonexistent/x.ogg: cannot be read"), std::string::npos);
}

}  // namespace
