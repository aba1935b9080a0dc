// The animation controller reader on any text, its pictures left unresolved as the Animator's binding
// resolves them.
#include "FuzzTarget.h"
#include "engine/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)engine::AnimatorController::LoadText(fuzz::Text(data, size), "fuzz.json");
    return 0;
}
