#pragma once
// A moment marked in a clip that calls the game: the handler registered under `name` on the Animator
// receives this record. Events belong to their controller and live as long as it does.
#include <string>

namespace engine {

struct AnimationEvent {
    std::string name;     // handler name, e.g. "StopAwakeAni"
    float time = 0;       // seconds into the clip; the clip's length for the end-of-clip event
    bool hasInt = false;  // an "int" argument was given
    int intParameter = 0;
    bool hasString = false;  // a "string" argument was given
    std::string stringParameter;
    int nameId = -1;  // index into AnimatorController::eventNames(), set at load
};

}  // namespace engine
