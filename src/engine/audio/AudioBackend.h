#pragma once
// Where channels' sound goes. A backend owns a set of voices (one per AudioChannel); the AudioSystem
// holds exactly one backend, chosen when it is created.
#include <iosfwd>
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;  // "sdl_mixer", "silent"
    // A new voice id (>= 0); ids of closed voices may come back.
    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    // From the start, replacing whatever the voice played. `loop` repeats until Stop. Volume 0..1.
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Once per frame with the frame's real seconds.
    virtual void Advance(double /*realSeconds*/) {}
    // While paused (the application is in the background) nothing is heard and sounds keep their
    // place; voices still report playing, and a sound started meanwhile waits for the resume.
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    // The clip is about to be destroyed: voices playing it stop, its decoded data is released.
    virtual void ForgetClip(const AudioClip& /*clip*/) {}
};

enum class AudioOutput {
    Device,  // the sound device through SDL_mixer, falling back to silence when none opens
    Silent,  // headless runs and tests
};

// For Device, tries the mixer and, when it cannot open, writes one line to `log` saying why and that
// the game plays silently. Never null.
std::unique_ptr<AudioBackend> CreateAudioBackend(AudioOutput output, std::ostream& log);
// The same, with the fallback line on stderr.
std::unique_ptr<AudioBackend> CreateAudioBackend(AudioOutput output);

}  // namespace engine
