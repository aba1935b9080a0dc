#pragma once
// Music on one channel and short effects on a few, for the whole run. Created in the entry scene from
// Template(), which builds the channels as children of the manager's object; the music and effect
// switches stored in the settings are applied at creation. Clips are the ones GameData filed by name.
//
// Rules the rest of the game leans on:
//   - starting the music that is already on does not restart it;
//   - music started while music is off is not remembered (switching on resumes the clip held before);
//   - an effect never overlaps itself: asked again while it sounds, it is dropped;
//   - with every effect channel busy, the first one is cut off for the new effect.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/SingleInstance.h"

namespace engine {
class AudioChannel;
class AudioClip;
}  // namespace engine

namespace game {

struct SoundManagerDef {
    int effectChannelCount = 4;  // enough for a click, a pick-up and a toast over a car at once
    bool loopBackground = true;
    std::string buttonSoundFileName = "button";
};

class SoundManager : public SingleInstance<SoundManager, Survival::Always> {
  public:
    // Builds "SoundManager" with a "BGM" child channel and "SFX0".."SFXn" effect channels.
    static engine::Prefab Template(SoundManagerDef def = {});

    // Channels are not owned: they are components on this object's children (or anywhere that lives
    // as long as the manager). None may be null; at least one effect channel.
    SoundManager(engine::AudioChannel* bgmSource, std::vector<engine::AudioChannel*> sfxSources,
                 std::string buttonSoundFileName);

    // The driver's member, then the stored switches.
    void AwakeInstance() override;

    // Switches the music to `clip` (not owned; may be null only to do nothing).
    void PlayBackground(const engine::AudioClip* clip);
    // Plays the music channel's clip from the start, if music is on.
    void PlayBackground();
    // Stops the music and forgets its name, so the next PlayBackground of any clip starts it.
    void StopBackground();
    // Plays an effect (not owned; null does nothing).
    void PlaySingle(const engine::AudioClip* clip);
    // The click every button makes first; the clip named buttonSoundFileName in GameData.
    void PlayButton();

    void EnableBGM();
    void DisableBGM();
    void EnableSFX();
    void DisableSFX();
    // The players' volume settings, 0 to 1 (clamped): the level a switched-on channel plays at. Take
    // effect at once; a switched-off channel stays silent and takes the level when switched on.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float musicVolume = 1, effectsVolume = 1;

    // For the automation driver: the music clip's name while it plays (empty otherwise), and the names
    // of the effects sounding now, in channel order.
    std::string PlayingBackgroundName() const;
    std::vector<std::string> PlayingEffectNames() const;
    // The driver's `sound` member: {"bgm": name or null, "sfx": [names]}.
    static constexpr const char* STATE_MEMBER = "sound";
    nlohmann::json AutomationState() const;

    std::vector<engine::AudioChannel*> SFXSources;
    engine::AudioChannel* BGMSource = nullptr;
    std::string buttonSoundFileName;
    std::string lastPlayedBackgroundFileName;
};

}  // namespace game
