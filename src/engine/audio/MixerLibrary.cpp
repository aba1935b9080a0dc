/*
 * Loads the SDL_mixer shared library at run time and fills a table of its function pointers. Load
 * triggers LoadOnce on its first call; LoadOnce opens the library and has Resolve look up each
 * function by name. The outcome, success or failure, is stored in one static Loaded that later
 * calls read.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

struct Loaded {
    MixerLibrary library{};
    bool ok = false;
    std::string error;
};

// Fn is deduced from the table member, so the looked-up address is cast to that member's own
// signature. On failure the error names the missing function.
template <class Fn>
bool Resolve(void* object, const char* name, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(SDL_LoadFunction(object, name));
    if (!out) error = std::string(ALLEYPAW_SDL2_MIXER_LIBRARY) + ": no " + name + " (" + SDL_GetError() + ")";
    return out != nullptr;
}

Loaded LoadOnce() {
    Loaded l;
    void* object = SDL_LoadObject(ALLEYPAW_SDL2_MIXER_LIBRARY);
    if (!object) {
        l.error = std::string(ALLEYPAW_SDL2_MIXER_LIBRARY) + ": cannot be loaded (" + SDL_GetError() + ")";
        return l;
    }
    MixerLibrary& m = l.library;
    std::string& e = l.error;
    // The && chain stops at the first missing function, so the error names that one and the
    // members after it stay null. Load does not hand out such a partial table.
    l.ok = Resolve(object, "Mix_Init", m.Init, e) && Resolve(object, "Mix_Quit", m.Quit, e) &&
           Resolve(object, "Mix_OpenAudio", m.OpenAudio, e) &&
           Resolve(object, "Mix_CloseAudio", m.CloseAudio, e) &&
           Resolve(object, "Mix_AllocateChannels", m.AllocateChannels, e) &&
           Resolve(object, "Mix_LoadWAV_RW", m.LoadWAV_RW, e) &&
           Resolve(object, "Mix_FreeChunk", m.FreeChunk, e) &&
           Resolve(object, "Mix_PlayChannelTimed", m.PlayChannelTimed, e) &&
           Resolve(object, "Mix_HaltChannel", m.HaltChannel, e) &&
           Resolve(object, "Mix_Volume", m.Volume, e) && Resolve(object, "Mix_Playing", m.Playing, e) &&
           Resolve(object, "Mix_GetChunk", m.GetChunk, e) && Resolve(object, "Mix_Pause", m.Pause, e) &&
           Resolve(object, "Mix_Resume", m.Resume, e) && Resolve(object, "Mix_Paused", m.Paused, e) &&
           Resolve(object, "Mix_LoadMUS", m.LoadMUS, e) && Resolve(object, "Mix_FreeMusic", m.FreeMusic, e) &&
           Resolve(object, "Mix_PlayMusic", m.PlayMusic, e) &&
           Resolve(object, "Mix_HaltMusic", m.HaltMusic, e) &&
           Resolve(object, "Mix_VolumeMusic", m.VolumeMusic, e) &&
           Resolve(object, "Mix_PlayingMusic", m.PlayingMusic, e) &&
           Resolve(object, "Mix_PauseMusic", m.PauseMusic, e) &&
           Resolve(object, "Mix_ResumeMusic", m.ResumeMusic, e) &&
           Resolve(object, "Mix_PausedMusic", m.PausedMusic, e);
    // Kept loaded on success: chunks and the audio thread live in it until the process ends.
    if (!l.ok) SDL_UnloadObject(object);
    return l;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string* error) {
    // Initialised once, even with several threads calling. A failure is kept as well: later calls
    // return null with the same error and do not try again.
    static const Loaded loaded = LoadOnce();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine
