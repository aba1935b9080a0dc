#pragma once
// `alleypaw-content sweep`: what can be told of the shipped content without running the game. The
// language files side by side (TextSweep: missing texts, untranslated copies) and every picture the
// data folder's animations and cut-scene stages show that its art/ lacks. The screens themselves are
// swept by alleypaw-sweep (src/tools/sweep), which the command runs after this.
#include <string>

#include "tools/content/Problem.h"

namespace content {

struct SweepOptions {
    std::string dataFolder;     // the built data folder: art/, anim/, cutscenes/
    std::string textFolder;     // the language files; empty: those of dataFolder
    std::string allowListFile;  // SameTextAllowList; empty: no copy is allowed
};

ProblemList SweepContent(const SweepOptions& options);

}  // namespace content
