#pragma once
// The sound device through SDL_mixer (loaded on first use, see MixerLibrary): each voice is one mixer
// channel, clips are decoded into mixer chunks the first time they play (WAV and OGG alike), and
// looping voices carry the music. A long clip (the music) streams from its file instead, on SDL_mixer's
// one music stream: decoded whole, two minutes of music would stall the frame that starts it and hold
// 25 MB for as long as it is cached.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

struct MixerLibrary;

struct MixerDef {
    int frequency = 44100;
    int bufferFrames = 1024;  // latency against the risk of gaps on a slow frame
    // Decoded clips kept for replay; beyond this, clips not playing are released before a new one loads.
    size_t cacheBytes = size_t(48) << 20;
    // Clips at least this long stream (one at a time; a second plays decoded, as before).
    double streamSeconds = 20;
};

// Each voice plays at half its clip's level (-6 dB): every clip is made to peak near full scale, so
// the music under an effect or two would otherwise clip where their loud moments meet.
inline constexpr float MIX_VOICE_GAIN = 0.5f;
// A channel volume (0..1, clamped) as SDL_mixer's volume (0..MIX_MAX_VOLUME), the voice gain applied.
int MixerVolume(float volume);

class SdlMixerBackend : public AudioBackend {
  public:
    // Null with `error` set when SDL's audio or the mixer cannot open a device.
    static std::unique_ptr<SdlMixerBackend> Open(const MixerDef& def, std::string* error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "sdl_mixer"; }
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void ForgetClip(const AudioClip& clip) override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }

    size_t cachedBytes() const { return cachedBytes_; }
    // The voice the music stream plays on, or -1.
    int streamingVoice() const { return streamVoice_; }

  private:
    SdlMixerBackend(const MixerDef& def, const MixerLibrary& mix) : def_(def), mix_(mix) {}
    Mix_Chunk* ChunkFor(const AudioClip& clip);  // null when the file cannot be decoded
    void ReleaseIdleChunks();
    bool ChunkInUse(Mix_Chunk* chunk) const;
    // Starts `clip` on the music stream for `voice`; false when it cannot, so it plays decoded instead.
    bool Stream(int voice, const AudioClip& clip, bool loop, float volume);
    void StopStream();

    MixerDef def_;
    const MixerLibrary& mix_;  // loaded for the process: outlives every backend
    std::vector<bool> open_;   // by voice id = mixer channel
    std::map<const AudioClip*, Mix_Chunk*> chunks_;
    std::map<const AudioClip*, bool> failed_;  // reported once, not retried every Play
    size_t cachedBytes_ = 0;
    bool paused_ = false;
    int streamVoice_ = -1;          // the voice on the music stream, -1 when it is free
    _Mix_Music* stream_ = nullptr;  // owned; null when streamVoice_ is -1
    const AudioClip* streamClip_ = nullptr;
};

}  // namespace engine
