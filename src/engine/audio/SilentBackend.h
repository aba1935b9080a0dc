#pragma once
// No sound, same behaviour: a voice reports playing for its clip's length, counted in real frame time,
// then stops; a looping voice plays until stopped. Game logic that waits for a sound to end (or checks
// that an effect is still sounding) runs the same with or without a device.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentBackend : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int /*voice*/, float /*volume*/) override {}
    bool IsPlaying(int voice) const override;
    void Advance(double realSeconds) override;
    void ForgetClip(const AudioClip& clip) override;
    void SetPaused(bool paused) override { paused_ = paused; }  // a paused voice does not count down
    bool paused() const override { return paused_; }

  private:
    struct Voice {
        bool open = false;
        bool playing = false;
        bool loop = false;
        double remaining = 0;  // seconds, for a voice that does not loop
        const AudioClip* clip = nullptr;
    };
    Voice* Find(int voice);
    std::vector<Voice> voices_;
    bool paused_ = false;
};

}  // namespace engine
