#include "engine/audio/AlsaQuietScope.h"

#include <SDL.h>

namespace engine {

namespace {

// snd_lib_error_handler_t and snd_lib_error_set_handler, as libasound declares them; spelled out here
// so the build needs no ALSA headers (SDL loads the library itself, at run time).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

AlsaSetErrorHandler SetterIn(void* library) {
    return library
               ? reinterpret_cast<AlsaSetErrorHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"))
               : nullptr;
}

}  // namespace

AlsaQuietScope::AlsaQuietScope() {
    // The same library SDL's ALSA driver loads a moment later: one copy per process, one handler.
    library_ = SDL_LoadObject("libasound.so.2");
    if (AlsaSetErrorHandler set = SetterIn(library_)) set(IgnoreAlsaError);
    SDL_ClearError();  // a missing libasound is no error of the device's
}

AlsaQuietScope::~AlsaQuietScope() {
    if (AlsaSetErrorHandler set = SetterIn(library_)) set(nullptr);  // null: ALSA's own handler again
    if (library_) SDL_UnloadObject(library_);
}

}  // namespace engine
