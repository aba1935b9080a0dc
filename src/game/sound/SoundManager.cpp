/*
 * Plays the game's music and effects and applies the players' switches and volumes to the
 * channels. Template builds the channels first and passes them to the constructor, and
 * AwakeInstance then loads the settings. Music requests are compared with the last name started,
 * while effects are spread over the free channels. Whether a channel is enabled serves as the
 * on/off state that the play and volume methods check.
 */
#include "game/sound/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"

namespace game {

engine::Prefab SoundManager::Template(SoundManagerDef def) {
    // The lambda holds its own copy of def, so the prefab can be run after the caller's def is
    // gone, and more than once.
    return [def = std::move(def)](engine::GameObject* parent) -> engine::GameObject* {
        engine::Runtime& runtime = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = runtime.CreateObject("SoundManager", parent);
        auto* bgm = root->CreateChild("BGM")->AddComponent<engine::AudioChannel>();
        bgm->SetLoop(def.loopBackground);
        std::vector<engine::AudioChannel*> sfx;
        // A count of 0 or less still gives one channel, as the constructor requires.
        const int count = def.effectChannelCount > 0 ? def.effectChannelCount : 1;
        for (int i = 0; i < count; ++i) {
            sfx.push_back(root->CreateChild("SFX" + std::to_string(i))->AddComponent<engine::AudioChannel>());
        }
        root->AddComponent<SoundManager>(bgm, std::move(sfx), def.buttonSoundFileName);
        return root;
    };
}

SoundManager::SoundManager(engine::AudioChannel* bgmSource, std::vector<engine::AudioChannel*> sfxSources,
                           std::string buttonSoundFileName_)
    : SFXSources(std::move(sfxSources)),
      BGMSource(bgmSource),
      buttonSoundFileName(std::move(buttonSoundFileName_)) {}

void SoundManager::AwakeInstance() {
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
    // Both volumes are read before the switches, because EnableBGM and EnableSFX copy them to the
    // channels. Stored values are per cent: 35 gives 0.35, and 150 is cut to 1.
    musicVolume =
        std::clamp(SecureStore::GetNonSecInt(SecureStore::Keys::INT_MUSIC_VOLUME, 100), 0, 100) / 100.0f;
    effectsVolume =
        std::clamp(SecureStore::GetNonSecInt(SecureStore::Keys::INT_EFFECTS_VOLUME, 100), 0, 100) / 100.0f;
    if (SecureStore::GetNonSecBool(SecureStore::Keys::IS_ENABLE_BGM, true)) {
        EnableBGM();
    } else {
        DisableBGM();
    }
    if (SecureStore::GetNonSecBool(SecureStore::Keys::IS_ENABLE_SFX, true)) {
        EnableSFX();
    } else {
        DisableSFX();
    }
}

nlohmann::json SoundManager::AutomationState() const {
    const std::string bgm = PlayingBackgroundName();
    // An empty name becomes null, so silence with one click sounding reads {"bgm": null, "sfx":
    // ["button"]}.
    return {{"bgm", bgm.empty() ? nlohmann::json(nullptr) : nlohmann::json(bgm)},
            {"sfx", PlayingEffectNames()}};
}

void SoundManager::PlayBackground(const engine::AudioClip* clip) {
    // Leaving before the name is recorded matters: otherwise a clip refused while music is off
    // would count as already playing when asked for again.
    if (!clip || !BGMSource->enabled()) return;
    // Clips are compared by name, so a different clip object with the same name does not restart
    // the music.
    if (clip->name() == lastPlayedBackgroundFileName) return;
    lastPlayedBackgroundFileName = clip->name();
    BGMSource->SetClip(clip);
    BGMSource->Play();
}

void SoundManager::PlayBackground() {
    if (BGMSource->enabled()) BGMSource->Play();
}

void SoundManager::StopBackground() {
    BGMSource->Stop();
    lastPlayedBackgroundFileName.clear();
}

void SoundManager::PlaySingle(const engine::AudioClip* clip) {
    // The first channel speaks for all of them, since EnableSFX and DisableSFX switch the whole
    // list together.
    if (!clip || SFXSources.empty() || !SFXSources.front()->enabled()) return;
    // Every channel is checked for the same clip before one is chosen; stopping at the first free
    // channel could miss a copy sounding further on.
    for (const engine::AudioChannel* source : SFXSources) {
        if (source->isPlaying() && source->clip() && source->clip()->name() == clip->name()) return;
    }
    // The first channel is the fallback when none is free. With channels 0 and 2 busy, the loop
    // picks 1.
    engine::AudioChannel* chosen = SFXSources.front();
    for (engine::AudioChannel* source : SFXSources) {
        if (!source->isPlaying()) {
            chosen = source;
            break;
        }
    }
    chosen->SetClip(clip);
    chosen->Play();
}

void SoundManager::PlayButton() {
    if (!GameData::instance) return;
    if (const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(buttonSoundFileName)) {
        PlaySingle(clip->get());
    }
}

void SoundManager::EnableBGM() {
    BGMSource->SetEnabled(true);
    BGMSource->SetVolume(musicVolume);
    BGMSource->SetMute(false);
}

void SoundManager::DisableBGM() {
    // Only the channel's level goes to 0; musicVolume keeps the player's setting, which EnableBGM
    // puts back.
    BGMSource->SetVolume(0);
    BGMSource->SetMute(true);
    BGMSource->SetEnabled(false);
}

void SoundManager::EnableSFX() {
    for (engine::AudioChannel* source : SFXSources) {
        source->SetEnabled(true);
        source->SetVolume(effectsVolume);
        source->SetMute(false);
    }
}

void SoundManager::DisableSFX() {
    for (engine::AudioChannel* source : SFXSources) {
        source->SetVolume(0);
        source->SetMute(true);
        source->SetEnabled(false);
    }
}

void SoundManager::SetMusicVolume(float volume) {
    // Changes the running level only; nothing is written to SecureStore here.
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (BGMSource->enabled()) BGMSource->SetVolume(musicVolume);
}

void SoundManager::SetEffectsVolume(float volume) {
    effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (engine::AudioChannel* source : SFXSources)
        if (source->enabled()) source->SetVolume(effectsVolume);
}

std::string SoundManager::PlayingBackgroundName() const {
    // Asks the channel itself, because lastPlayedBackgroundFileName stays set after a clip that
    // does not loop has ended.
    if (!BGMSource->isPlaying() || !BGMSource->clip()) return {};
    return BGMSource->clip()->name();
}

std::vector<std::string> SoundManager::PlayingEffectNames() const {
    std::vector<std::string> names;
    for (const engine::AudioChannel* source : SFXSources) {
        // A channel can still hold the clip of a finished effect, so having a clip is not enough
        // to be listed.
        if (source->isPlaying() && source->clip()) names.push_back(source->clip()->name());
    }
    return names;
}

}  // namespace game
