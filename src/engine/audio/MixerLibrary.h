#pragma once
// SDL_mixer, loaded the first time a sound device is wanted rather than when the process starts.
// Headless runs and tests never open a device, and the mixer brings a long tail of libraries with it
// (MIDI synthesis, module players, several codecs) whose loading alone would double the start-up of
// a headless run.
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The SDL_mixer functions the mixer backend calls, under their SDL_mixer names without "Mix_".
struct MixerLibrary {
    int(SDLCALL* Init)(int flags);
    void(SDLCALL* Quit)();
    int(SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
    void(SDLCALL* CloseAudio)();
    int(SDLCALL* AllocateChannels)(int numchans);
    Mix_Chunk*(SDLCALL* LoadWAV_RW)(SDL_RWops* src, int freesrc);
    void(SDLCALL* FreeChunk)(Mix_Chunk* chunk);
    int(SDLCALL* PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int(SDLCALL* HaltChannel)(int channel);
    int(SDLCALL* Volume)(int channel, int volume);
    int(SDLCALL* Playing)(int channel);
    Mix_Chunk*(SDLCALL* GetChunk)(int channel);
    void(SDLCALL* Pause)(int channel);
    void(SDLCALL* Resume)(int channel);
    int(SDLCALL* Paused)(int channel);
    // The one music stream, which SDL_mixer decodes from its file as it plays.
    Mix_Music*(SDLCALL* LoadMUS)(const char* file);
    void(SDLCALL* FreeMusic)(Mix_Music* music);
    int(SDLCALL* PlayMusic)(Mix_Music* music, int loops);
    int(SDLCALL* HaltMusic)();
    int(SDLCALL* VolumeMusic)(int volume);
    int(SDLCALL* PlayingMusic)();
    void(SDLCALL* PauseMusic)();
    void(SDLCALL* ResumeMusic)();
    int(SDLCALL* PausedMusic)();

    // The library, loaded on the first call and kept for the process; null with `error` naming the
    // file or the function that is missing. Needs nothing of SDL initialised.
    static const MixerLibrary* Load(std::string* error);
};

}  // namespace engine
