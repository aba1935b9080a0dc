#include "engine/audio/SilentBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Frame times summed in floating point land a hair short of the clip's length; without this a 0.5 s
// clip stepped at 0.1 s would play for six frames instead of five.
constexpr double kEndTolerance = 1e-9;
}  // namespace

SilentBackend::Voice* SilentBackend::Find(int voice) {
    if (voice < 0 || size_t(voice) >= voices_.size() || !voices_[size_t(voice)].open) return nullptr;
    return &voices_[size_t(voice)];
}

int SilentBackend::OpenVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].open) {
            voices_[i] = Voice{true};
            return int(i);
        }
    voices_.push_back(Voice{true});
    return int(voices_.size() - 1);
}

void SilentBackend::CloseVoice(int voice) {
    if (Voice* v = Find(voice)) *v = Voice{};
}

void SilentBackend::Play(int voice, const AudioClip& clip, bool loop, float /*volume*/) {
    Voice* v = Find(voice);
    if (!v) return;
    v->clip = &clip;
    v->loop = loop;
    v->remaining = clip.length();
    v->playing = loop || v->remaining > kEndTolerance;
}

void SilentBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}

bool SilentBackend::IsPlaying(int voice) const {
    return voice >= 0 && size_t(voice) < voices_.size() && voices_[size_t(voice)].playing;
}

void SilentBackend::Advance(double realSeconds) {
    if (paused_) return;
    for (Voice& v : voices_) {
        if (!v.playing || v.loop) continue;
        v.remaining -= realSeconds;
        if (v.remaining <= kEndTolerance) v.playing = false;
    }
}

void SilentBackend::ForgetClip(const AudioClip& clip) {
    for (Voice& v : voices_)
        if (v.clip == &clip) {
            v.playing = false;
            v.clip = nullptr;
        }
}

}  // namespace engine
