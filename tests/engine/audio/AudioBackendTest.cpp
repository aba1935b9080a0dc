#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SdlMixerBackend.h"

using namespace engine;

namespace {

// SDL reads the driver name when its audio starts, so each case sets it before creating a backend.
struct DriverOverride {
    std::string saved;
    bool had;
    explicit DriverOverride(const char* driver) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        had = old != nullptr;
        if (had) saved = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverOverride() {
        if (had)
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
};

TEST(AudioBackendChoice, SilentWhenAskedOrWhenNoDeviceOpens_SayingSoOnlyOnFallback) {
    std::ostringstream log;
    EXPECT_STREQ(CreateAudioBackend(AudioOutput::Silent, log)->name(), "silent");
    EXPECT_EQ(log.str(), "");
    {
        DriverOverride none("no_such_sound_driver");
        auto b = CreateAudioBackend(AudioOutput::Device, log);
        EXPECT_STREQ(b->name(), "silent");
        std::string line = log.str();
        EXPECT_EQ(line.rfind("audio: no sound device (", 0), 0u) << line;
        EXPECT_NE(line.find("playing silently"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    }
    {
        log.str("");
        DriverOverride dummy("dummy");  // SDL's null device opens everywhere
        auto b = CreateAudioBackend(AudioOutput::Device, log);
        EXPECT_STREQ(b->name(), "sdl_mixer");
        EXPECT_EQ(log.str(), "");
    }
}

TEST(AudioBackendChoice, AFailedAlsaDeviceSaysSoInOneLineWithoutAlsasOwnLines) {
    DriverOverride alsa("alsa");
    std::ostringstream log;
    testing::internal::CaptureStderr();
    auto b = CreateAudioBackend(AudioOutput::Device, log);
    std::string noise = testing::internal::GetCapturedStderr();
    if (std::string(b->name()) != "silent") GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(noise.find("ALSA lib"), std::string::npos) << noise;
    EXPECT_EQ(log.str().find('\n'), log.str().size() - 1) << log.str();
}

TEST(SdlMixer, MusicAndAnEffectAtFullVolumeLeaveHeadroom) {
    // Clips peak at -3 dB as the synthesiser makes them: at full volume, music and an effect whose peaks
    // meet stay under full scale (without the voice gain they reach 1.41 of it).
    const double clipPeak = std::pow(10.0, -3.0 / 20);
    const double voice = double(MixerVolume(1.0f)) / MIX_MAX_VOLUME;
    EXPECT_LT(2 * clipPeak * voice, 1.0);
    EXPECT_GT(voice, 0.4);  // and no quieter than it needs to be
    EXPECT_EQ(MixerVolume(0.0f), 0);
    EXPECT_EQ(MixerVolume(2.0f), MixerVolume(1.0f));
    EXPECT_LT(MixerVolume(0.5f), MixerVolume(1.0f));
}

TEST(SdlMixer, VoicesPlayAndStopGeneratedClips) {
    DriverOverride dummy("dummy");
    std::string error;
    auto mixer = SdlMixerBackend::Open(MixerDef{}, &error);
    ASSERT_TRUE(mixer) << error;
    AudioClipResult loaded = AudioClip::Load(std::string(ALLEYPAW_DATA_DIR) + "/sound/bgm_title.ogg");
    ASSERT_TRUE(loaded.clip) << loaded.error;
    const AudioClip& music = *loaded.clip;
    AudioClipResult button = AudioClip::Load(std::string(ALLEYPAW_DATA_DIR) + "/sound/button.ogg");
    ASSERT_TRUE(button.clip) << button.error;
    const AudioClip& effect = *button.clip;

    int a = mixer->OpenVoice();
    int b = mixer->OpenVoice();
    EXPECT_NE(a, b);
    mixer->Play(a, music, true, 0.5f);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_FALSE(mixer->IsPlaying(b));
    EXPECT_EQ(mixer->streamingVoice(), a);  // the long piece streams: nothing of it decoded up front
    EXPECT_EQ(mixer->cachedBytes(), 0u);
    mixer->Play(b, effect, false, 1.0f);
    EXPECT_GT(mixer->cachedBytes(),
              size_t(44100 * 2 * 0.25));  // an effect is decoded once, kept for the next Play
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_EQ(mixer->streamingVoice(), -1);

    // A second long clip while the stream is taken plays decoded on its own channel.
    mixer->Play(a, music, true, 0.5f);
    mixer->Play(b, music, false, 0.5f);
    EXPECT_EQ(mixer->streamingVoice(), a);
    EXPECT_TRUE(mixer->IsPlaying(a) && mixer->IsPlaying(b));
    EXPECT_GT(mixer->cachedBytes(), size_t(44100 * 4 * 120));
    mixer->Stop(b);

    // In the background the mixer holds every channel and the stream, a sound started meanwhile
    // included; all still count as playing and go on when the application comes back.
    const MixerLibrary* mix = MixerLibrary::Load(&error);
    ASSERT_TRUE(mix) << error;
    mixer->SetPaused(true);
    mixer->Play(b, effect, false, 1.0f);
    EXPECT_EQ(mix->PausedMusic(), 1);
    EXPECT_EQ(mix->Paused(b), 1);
    EXPECT_TRUE(mixer->IsPlaying(a) && mixer->IsPlaying(b));
    mixer->Stop(a);
    mixer->Play(a, music, true, 0.5f);  // the stream started while paused waits too
    EXPECT_EQ(mix->PausedMusic(), 1);
    mixer->SetPaused(false);
    EXPECT_EQ(mix->Paused(-1), 0);
    EXPECT_EQ(mix->PausedMusic(), 0);
    EXPECT_TRUE(mixer->IsPlaying(a) && mixer->IsPlaying(b));

    mixer->ForgetClip(music);  // a clip going away takes its sound with it, streamed or decoded
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_EQ(mixer->streamingVoice(), -1);
    mixer->Play(b, music, false, 1.0f);
    mixer->ForgetClip(music);
    EXPECT_FALSE(mixer->IsPlaying(b));
    mixer->ForgetClip(effect);
    EXPECT_EQ(mixer->cachedBytes(), 0u);

    AudioClip missing("ghost", "/nonexistent/ghost.wav", AudioFileInfo{AudioFormat::Wav, 8000, 1, 8000});
    mixer->Play(a, missing, false, 1.0f);  // reported on stderr, plays nothing, does not crash
    EXPECT_FALSE(mixer->IsPlaying(a));
    mixer->CloseVoice(b);
    EXPECT_EQ(mixer->OpenVoice(), b);
}

}  // namespace
