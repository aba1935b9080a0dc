// alleypaw-synth RECIPE.json OUT.wav — renders one sound recipe; the build runs it for content/sound.
#include <cstdio>
#include <string>

#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: alleypaw-synth RECIPE.json OUT.wav\n");
        return 2;
    }
    synth::RecipeResult parsed = synth::LoadRecipe(argv[1]);
    if (!parsed.recipe) {
        std::fprintf(stderr, "alleypaw-synth: %s\n", parsed.error.c_str());
        return 1;
    }
    std::string error;
    if (!synth::WriteWav(argv[2], synth::Render(*parsed.recipe), &error)) {
        std::fprintf(stderr, "alleypaw-synth: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
