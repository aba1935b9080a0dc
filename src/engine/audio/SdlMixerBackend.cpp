/*
 * Plays clips through SDL_mixer, with each voice id doubling as a mixer channel number. Play first
 * tries to put a long clip on the single music stream and otherwise gets a decoded chunk from
 * ChunkFor, which loads it or reuses a cached one. open_ tracks which voices are taken, while
 * streamVoice_, streamClip_ and stream_ change together. Open must succeed before an instance
 * exists, and the destructor shuts down what it started.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AlsaQuietScope.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(const MixerDef& def, std::string* error) {
    AlsaQuietScope quiet;  // a failure is reported once, below, not line by line by ALSA as well
    // SDL's audio first: where it has no driver at all the mixer and its libraries are not loaded.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    const MixerLibrary* mix = MixerLibrary::Load(error);
    if (!mix) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);  // without it OGG clips fail to decode later, each with its own message
    if (mix->OpenAudio(def.frequency, MIX_DEFAULT_FORMAT, 2, def.bufferFrames) != 0) {
        if (error) *error = std::string("mixer: ") + SDL_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // No channels yet, to match the empty open_; OpenVoice grows both together.
    mix->AllocateChannels(0);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(def, *mix));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Playback stops before the chunks it reads from are freed; the device closes only after that.
    StopStream();
    mix_.HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) mix_.FreeChunk(chunk);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Reuses the lowest closed voice before growing: with 0, 1 and 2 opened and 1 closed, the next
// call returns 1 and allocates nothing.
int SdlMixerBackend::OpenVoice() {
    for (size_t i = 0; i < open_.size(); ++i)
        if (!open_[i]) {
            open_[i] = true;
            return int(i);
        }
    open_.push_back(true);
    mix_.AllocateChannels(int(open_.size()));
    return int(open_.size() - 1);
}

void SdlMixerBackend::CloseVoice(int voice) {
    if (voice < 0 || size_t(voice) >= open_.size()) return;
    if (voice == streamVoice_) StopStream();
    mix_.HaltChannel(voice);
    open_[size_t(voice)] = false;
}

// Mix_Playing comes first because Mix_GetChunk can still return a channel's last chunk after it
// has ended.
bool SdlMixerBackend::ChunkInUse(Mix_Chunk* chunk) const {
    for (size_t i = 0; i < open_.size(); ++i)
        if (mix_.Playing(int(i)) && mix_.GetChunk(int(i)) == chunk) return true;
    return false;
}

void SdlMixerBackend::ReleaseIdleChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (ChunkInUse(it->second)) {
            ++it;
            continue;
        }
        cachedBytes_ -= it->second->alen;
        mix_.FreeChunk(it->second);
        it = chunks_.erase(it);
    }
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
    if (failed_.count(&clip)) return nullptr;
    // The limit is checked before loading, so the cache can pass it: at 47 MiB of 48, a 10 MiB
    // clip brings it to 57, and the next uncached clip triggers the release.
    if (cachedBytes_ > def_.cacheBytes) ReleaseIdleChunks();
    Mix_Chunk* chunk =
        clip.path().empty() ? nullptr : mix_.LoadWAV_RW(SDL_RWFromFile(clip.path().c_str(), "rb"), 1);
    if (!chunk) {
        std::fprintf(stderr, "audio: %s: cannot be opened or decoded (%s); it plays silently\n",
                     clip.path().empty() ? clip.name().c_str() : clip.path().c_str(),
                     clip.path().empty() ? "no file" : SDL_GetError());
        failed_[&clip] = true;
        return nullptr;
    }
    chunks_[&clip] = chunk;
    cachedBytes_ += chunk->alen;
    return chunk;
}

bool SdlMixerBackend::Stream(int voice, const AudioClip& clip, bool loop, float volume) {
    if (clip.path().empty() || clip.length() < def_.streamSeconds || streamVoice_ >= 0 ||
        failed_.count(&clip))
        return false;
    stream_ = mix_.LoadMUS(clip.path().c_str());
    if (!stream_) return false;  // ChunkFor tries again and reports it
    streamVoice_ = voice;
    streamClip_ = &clip;
    mix_.VolumeMusic(MixerVolume(volume));
    // Loop counts differ between the two calls: music takes 1 for a single play, PlayChannelTimed
    // takes 0.
    mix_.PlayMusic(stream_, loop ? -1 : 1);
    if (paused_) mix_.PauseMusic();
    return true;
}

void SdlMixerBackend::StopStream() {
    if (streamVoice_ < 0) return;
    mix_.HaltMusic();
    mix_.FreeMusic(stream_);
    stream_ = nullptr;
    streamClip_ = nullptr;
    streamVoice_ = -1;
}

void SdlMixerBackend::Play(int voice, const AudioClip& clip, bool loop, float volume) {
    if (voice < 0 || size_t(voice) >= open_.size() || !open_[size_t(voice)]) return;
    mix_.HaltChannel(voice);
    // Must come before Stream, which refuses while any voice holds the music stream; a long clip
    // replayed on its own voice would otherwise be decoded whole.
    if (voice == streamVoice_) StopStream();
    if (Stream(voice, clip, loop, volume)) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    SetVolume(voice, volume);
    mix_.PlayChannelTimed(voice, chunk, loop ? -1 : 0, -1);
    if (paused_) mix_.Pause(voice);  // playing a channel un-pauses it
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Remembered so that Play and Stream can hold back a sound started while paused.
    paused_ = paused;
    if (paused) {
        mix_.Pause(-1);
        mix_.PauseMusic();
    } else {
        mix_.Resume(-1);
        mix_.ResumeMusic();
    }
}

void SdlMixerBackend::Stop(int voice) {
    // With nothing streaming, voice -1 matches here too, and StopStream then returns at once.
    if (voice == streamVoice_) StopStream();
    if (voice >= 0 && size_t(voice) < open_.size()) mix_.HaltChannel(voice);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
    if (voice < 0 || size_t(voice) >= open_.size()) return;
    if (voice == streamVoice_) mix_.VolumeMusic(MixerVolume(volume));
    mix_.Volume(voice, MixerVolume(volume));
}

// Full volume gives 0.5 * 128 = 64; 0.3 gives 19.2, rounded to 19.
int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_VOICE_GAIN * MIX_MAX_VOLUME));
}

bool SdlMixerBackend::IsPlaying(int voice) const {
    // The sign check keeps voice -1 from matching the -1 of an idle stream.
    if (voice >= 0 && voice == streamVoice_) return mix_.PlayingMusic() != 0;  // paused counts as playing
    return voice >= 0 && size_t(voice) < open_.size() && open_[size_t(voice)] && mix_.Playing(voice) != 0;
}

// Chunks and failures are keyed by the clip's address, so they must go before the clip does: a new
// clip at the same address would otherwise inherit them.
void SdlMixerBackend::ForgetClip(const AudioClip& clip) {
    if (streamClip_ == &clip) StopStream();
    failed_.erase(&clip);
    auto it = chunks_.find(&clip);
    if (it == chunks_.end()) return;
    for (size_t i = 0; i < open_.size(); ++i)
        if (mix_.GetChunk(int(i)) == it->second) mix_.HaltChannel(int(i));
    cachedBytes_ -= it->second->alen;
    mix_.FreeChunk(it->second);
    chunks_.erase(it);
}

}  // namespace engine
