/*
 * Checks how background music and sound effects start, stop and give way to each other, using a
 * silent backend that only keeps time. Each test creates the manager from its template in a bare
 * runtime, plays one-second clips and advances frames, then asks which names are still sounding.
 * Elapsed time is the evidence: whether a clip was restarted shows in when it ends. The on and off
 * switches come from the in-memory store, so a test that needs them off must store them before
 * creating the manager. The last fixture adds the game data, through which clips are found by
 * name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/sound/AudioAnimationEvent.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

using Keys = SecureStore::Keys;
using Names = std::vector<std::string>;

// One second of silence under a name: the silent backend reports it playing for that long.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    // 1000 frames at 1000 per second make exactly one second, the length all the waits below are
    // measured against.
    engine::AudioFileInfo info;
    info.sampleRate = 1000;
    info.channels = 1;
    info.frames = 1000;
    return std::make_shared<engine::AudioClip>(name, "", info);
}

class SoundTest : public ::testing::Test {
  protected:
    // The store is shared by the whole process, so it is emptied before and after each test.
    // Otherwise a switch turned off in one test would silence the next.
    void SetUp() override {
        SecureStore::Reset();
        ASSERT_EQ(SecureStore::Open(":memory:"), "");
        runtime_.AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
    }
    void TearDown() override { SecureStore::Reset(); }

    // Forces two effect channels whatever def is passed, so that two clips are enough to fill them
    // all. It returns the current instance, which is not necessarily the object just instantiated.
    SoundManager* Create(SoundManagerDef def = {}) {
        def.effectChannelCount = 2;
        runtime_.Instantiate(SoundManager::Template(def));
        return SoundManager::instance;
    }
    void Wait(double seconds) {
        // The small tolerance absorbs rounding in the repeated 0.1 steps, so a sum landing just
        // under the target does not cost an extra frame: Wait(0.6) runs six frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) runtime_.Frame(0.1);
    }

    std::shared_ptr<engine::AudioClip> title_ = Clip("bgm_title"), rain_ = Clip("bgm_rain"),
                                       button_ = Clip("button"), hit_ = Clip("car_hit"),
                                       toast_ = Clip("toast");
    engine::Runtime runtime_;  // after the clips: channels go before what they play
};

TEST_F(SoundTest, SameMusicIsNotRestartedAnotherOneSwitches) {
    SoundManagerDef def;
    def.loopBackground = false;  // so a restart would show as a longer play
    SoundManager* sound = Create(def);
    ASSERT_NE(sound, nullptr);
    sound->PlayBackground(title_.get());
    // The waits add up to 1.2 seconds. Music left alone ends at 1.0, while music restarted at 0.6
    // would still be sounding until 1.6.
    Wait(0.6);
    sound->PlayBackground(title_.get());
    EXPECT_EQ(sound->PlayingBackgroundName(), "bgm_title");
    Wait(0.6);
    EXPECT_EQ(sound->PlayingBackgroundName(), "") << "the second call restarted the music";

    sound->PlayBackground(rain_.get());
    EXPECT_EQ(sound->PlayingBackgroundName(), "bgm_rain");
    EXPECT_EQ(sound->lastPlayedBackgroundFileName, "bgm_rain");
}

TEST_F(SoundTest, MusicLoopsAndStopForgetsIt) {
    SoundManager* sound = Create();
    sound->PlayBackground(title_.get());
    // Two and a half times the clip's length, so the music can only still be playing because the
    // default def loops it.
    Wait(2.5);
    EXPECT_EQ(sound->PlayingBackgroundName(), "bgm_title");
    sound->StopBackground();
    EXPECT_EQ(sound->PlayingBackgroundName(), "");
    EXPECT_EQ(sound->lastPlayedBackgroundFileName, "");
    sound->PlayBackground(title_.get());  // forgotten, so the same clip starts again
    EXPECT_EQ(sound->PlayingBackgroundName(), "bgm_title");
}

TEST_F(SoundTest, MusicStartedWhileOffIsNotRememberedAndOnResumesTheHeldClip) {
    SoundManager* sound = Create();
    sound->PlayBackground(title_.get());
    sound->DisableBGM();
    EXPECT_EQ(sound->PlayingBackgroundName(), "");
    EXPECT_FALSE(sound->BGMSource->enabled());
    EXPECT_TRUE(sound->BGMSource->mute());
    EXPECT_EQ(sound->BGMSource->volume(), 0.0f);

    // While music is off the request is ignored altogether: the remembered name and the held clip
    // both stay with the title music.
    sound->PlayBackground(rain_.get());
    EXPECT_EQ(sound->lastPlayedBackgroundFileName, "bgm_title");
    EXPECT_EQ(sound->PlayingBackgroundName(), "");

    sound->EnableBGM();
    // Without a clip the call plays whatever the source still holds, which is the title music from
    // before the switch.
    sound->PlayBackground();
    EXPECT_EQ(sound->PlayingBackgroundName(), "bgm_title");
    EXPECT_EQ(sound->BGMSource->volume(), 1.0f);
    EXPECT_FALSE(sound->BGMSource->mute());
    // The rain asked for while off was dropped, so asking again now switches.
    sound->PlayBackground(rain_.get());
    EXPECT_EQ(sound->PlayingBackgroundName(), "bgm_rain");
}

TEST_F(SoundTest, AnEffectNeverOverlapsItself) {
    SoundManager* sound = Create();
    sound->PlaySingle(button_.get());
    // The second press comes at 0.5 seconds and is ignored. At 1.1 seconds the first sound has
    // ended, whereas a restarted one would last until 1.5.
    Wait(0.5);
    sound->PlaySingle(button_.get());
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button"}));
    Wait(0.6);
    EXPECT_EQ(sound->PlayingEffectNames(), Names{}) << "the second click restarted the first";
    sound->PlaySingle(button_.get());
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button"}));
}

TEST_F(SoundTest, WithEveryChannelBusyTheFirstIsCutOff) {
    SoundManager* sound = Create();
    sound->PlaySingle(button_.get());
    sound->PlaySingle(hit_.get());
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button", "car_hit"}));
    sound->PlaySingle(toast_.get());
    // The names come in channel order, so the toast in first place shows that the first channel
    // was the one cut off and the second was left alone.
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"toast", "car_hit"}));

    // A free channel is preferred to cutting one off, whichever it is.
    Wait(0.5);
    // Frees the second channel while the toast is only halfway through on the first. The button
    // must go to the free one instead of cutting off the toast.
    sound->SFXSources[1]->Stop();
    sound->PlaySingle(button_.get());
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"toast", "button"}));
}

TEST_F(SoundTest, StoredSwitchesApplyAtCreation) {
    // Stored before Create, because this test is about the manager reading the switches as it is
    // built.
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_BGM, false);
    SecureStore::SetNonSecBool(Keys::IS_ENABLE_SFX, false);
    SoundManager* sound = Create();
    EXPECT_FALSE(sound->BGMSource->enabled());
    for (engine::AudioChannel* source : sound->SFXSources) {
        EXPECT_FALSE(source->enabled());
        EXPECT_TRUE(source->mute());
        EXPECT_EQ(source->volume(), 0.0f);
    }
    sound->PlayBackground(title_.get());
    sound->PlaySingle(button_.get());
    EXPECT_EQ(sound->PlayingBackgroundName(), "");
    EXPECT_EQ(sound->PlayingEffectNames(), Names{});

    sound->EnableSFX();
    sound->PlaySingle(button_.get());
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button"}));
    sound->DisableSFX();
    EXPECT_EQ(sound->PlayingEffectNames(), Names{}) << "switching effects off silences them";
}

TEST_F(SoundTest, ASecondManagerGivesWay) {
    SoundManager* first = Create();
    runtime_.Instantiate(SoundManager::Template());
    // The second manager is allowed a frame to remove itself before the count.
    runtime_.Frame(0.1);
    EXPECT_EQ(SoundManager::instance, first);
    size_t managers = 0;
    // Both scenes are searched because a leftover manager could sit in either; counting only one
    // might miss it.
    for (const auto& root : runtime_.persistentScene().roots())
        managers += root->GetComponent<SoundManager>() != nullptr;
    for (const auto& root : runtime_.activeScene().roots())
        managers += root->GetComponent<SoundManager>() != nullptr;
    EXPECT_EQ(managers, 1u);
}

// Clips by name come from GameData; a data folder without tables still files the given clips first.
class SoundByNameTest : public SoundTest {
  protected:
    // GameData is set up before any test creates the manager, since playing by name looks clips up
    // there. The folder does not exist and scanning is off, so the dictionary holds just the two
    // clips given here.
    void SetUp() override {
        SoundTest::SetUp();
        GameDataDef def;
        def.dataFolder = ::testing::TempDir() + "/sound_by_name_nothing_here";
        def.scanAssetFolders = false;
        def.audioClips = {button_, hit_};
        runtime_.CreateObject("GameData")->AddComponent<GameData>(def);
        ASSERT_NE(GameData::instance, nullptr);
        ASSERT_NE(GameData::instance->AudioClipFileDic().Find("button"), nullptr);
    }
};

TEST_F(SoundByNameTest, ButtonAndAnimationEventsPlayClipsByName) {
    SoundManager* sound = Create();
    sound->PlayButton();
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button"}));

    // Both events fall within the single 0.2 second frame below: the first names a filed clip, the
    // second a missing one, so one frame covers success and failure.
    auto controller = engine::AnimatorController::LoadText(
        R"({"states":[{"name":"hit","clip":"c"}],"clips":{"c":{"length":1,"events":[
            {"time":0.05,"name":"PlaySingle","string":"car_hit"},
            {"time":0.1,"name":"PlaySingle","string":"no_such_sound"}]}}})",
        "hit");
    ASSERT_TRUE(controller) << controller.error;
    engine::GameObject* cat = runtime_.CreateObject("Cat");
    cat->AddComponent<engine::Animator>(controller.controller);
    // The receiver sits on the same object as the animator, whose events call it by the method
    // name and string written in the clip.
    auto* events = cat->AddComponent<AudioAnimationEvent>();
    runtime_.Frame(0.2);
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button", "car_hit"}));

    events->PlaySingle("no_such_sound");  // an unknown name plays nothing and harms nothing
    EXPECT_EQ(sound->PlayingEffectNames(), (Names{"button", "car_hit"}));
}

}  // namespace
}  // namespace game
