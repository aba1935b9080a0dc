/*
 * Ties a channel to a backend voice on demand: Awake tries first, and Play tries again if there
 * was no system yet. A non-null system_ means a voice is open, so the other calls test it before
 * using voice_. Volume and mute are kept while detached and reach the backend with the next Play.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioChannel::~AudioChannel() {
    Detach();
}

bool AudioChannel::Attach() {
    if (system_) return true;
    system_ = runtime().GetSystem<AudioSystem>();
    if (!system_) return false;
    voice_ = system_->backend().OpenVoice();
    system_->Register(this);
    return true;
}

void AudioChannel::Detach() {
    // The destructor, OnDestroy and the system can each get here; later calls find null and do
    // nothing.
    if (!system_) return;
    system_->backend().CloseVoice(voice_);
    system_->Unregister(this);
    system_ = nullptr;
    voice_ = -1;
}

void AudioChannel::Awake() {
    Attach();
}

void AudioChannel::OnDisable() {
    Stop();
}

void AudioChannel::OnDestroy() {
    Detach();
}

void AudioChannel::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // The system may have been added after this object was built.
    if (!Attach()) return;
    system_->backend().Play(voice_, *clip_, loop_, effectiveVolume());
}

void AudioChannel::Stop() {
    if (system_) system_->backend().Stop(voice_);
}

bool AudioChannel::isPlaying() const {
    return system_ && system_->backend().IsPlaying(voice_);
}

void AudioChannel::SetVolume(float volume) {
    // NaN fails the comparison and so takes the 0 branch; 1.5 becomes 1.
    volume_ = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN reads as silence, not as garbage
    if (system_) system_->backend().SetVolume(voice_, effectiveVolume());
}

void AudioChannel::SetMute(bool mute) {
    mute_ = mute;
    if (system_) system_->backend().SetVolume(voice_, effectiveVolume());
}

}  // namespace engine
