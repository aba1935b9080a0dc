// alleypaw-synth RECIPE.json OUT.ogg|OUT.wav — renders one sound recipe; the build runs it for
// content/sound. alleypaw-synth --decode IN.ogg OUT.wav — the way back, for the mixing bench.
#include <cstdio>
#include <string>

#include "tools/synth/OggVorbis.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/WavWriter.h"

namespace {

// The size test comes first because the subtraction would wrap for a string shorter than the tail.
// Case matters: "a.OGG" does not end with ".ogg".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "alleypaw-synth: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Four arguments count only with --decode in front; three always mean recipe and output.
    // Misuse exits with 2, a failed job with 1.
    if (argc != 3 && !(argc == 4 && std::string(argv[1]) == "--decode")) {
        std::fprintf(stderr,
                     "usage: alleypaw-synth RECIPE.json OUT.ogg|OUT.wav\n"
                     "       alleypaw-synth --decode IN.ogg OUT.wav\n");
        return 2;
    }
    std::string error;
    if (argc == 4) {
        synth::PcmAudio audio;
        // The || stops at a failed read, so the output file is then not opened and the error stays
        // the reader's.
        if (!synth::ReadOggVorbis(argv[2], audio, &error) || !synth::WriteWav(argv[3], audio, &error))
            return Fail(error);
        return 0;
    }
    synth::RecipeResult parsed = synth::LoadRecipe(argv[1]);
    if (!parsed.recipe) return Fail(parsed.error);
    std::string out = argv[2];
    synth::PcmAudio audio = synth::Render(*parsed.recipe);
    // Any ending other than ".ogg" gives a WAV, where the recipe's quality plays no part.
    bool written = EndsWith(out, ".ogg") ? synth::WriteOggVorbis(out, audio, parsed.recipe->quality, &error)
                                         : synth::WriteWav(out, audio, &error);
    return written ? 0 : Fail(error);
}
