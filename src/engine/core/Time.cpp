/*
 * Static accessors that read the current Runtime's time state afresh on each call. Frame and step
 * lengths are narrowed from double to float; the running clocks stay double, since they keep
 * growing.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

float Time::deltaTime() {
    return float(Runtime::Current().time().deltaTime);
}
float Time::unscaledDeltaTime() {
    return float(Runtime::Current().time().unscaledDeltaTime);
}
double Time::time() {
    return Runtime::Current().time().time;
}
double Time::realtimeSinceStartup() {
    return Runtime::Current().time().realtime;
}
float Time::fixedDeltaTime() {
    return float(Runtime::Current().time().fixedDeltaTime);
}
uint64_t Time::frameCount() {
    return Runtime::Current().time().frameCount;
}

}  // namespace engine
