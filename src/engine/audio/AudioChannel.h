#pragma once
// One source of sound on an object: a clip, played and stopped, with a volume, a mute switch and a
// loop flag. A component rather than a free object, so it lives and dies with the object that owns it
// (a manager's music and effect channels go wherever the manager goes) and its enabled switch is the
// component's own: a disabled channel, or one on a hidden object, stops and refuses to play.
// Without an AudioSystem in the runtime a channel is mute and never plays.
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioChannel : public Component {
  public:
    ~AudioChannel() override;

    // Not owned (clips belong to the AudioSystem); may be null. Changing it does not stop playback.
    const AudioClip* clip() const { return clip_; }
    void SetClip(const AudioClip* clip) { clip_ = clip; }

    // From the start, also when already playing. Nothing happens without a clip or while the channel
    // is disabled or its object hidden.
    void Play();
    void Stop();
    bool isPlaying() const;

    // 0..1 (clamped); applies at once, also while playing.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // A muted channel keeps playing (and reports so), at no volume.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Read when Play starts: a looping clip plays until stopped.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    bool Attach();  // finds the system and opens a voice; false when there is no system
    void Detach();  // closes the voice; the system calls it when it goes first
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }

    AudioSystem* system_ = nullptr;
    int voice_ = -1;
    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
};

}  // namespace engine
