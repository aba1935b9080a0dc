/*
 * Plays sounds through audio channels on a backend that makes no noise but keeps track of playing
 * time, and checks when each channel starts, ends or changes volume. A channel passes its calls to
 * the audio system's backend, which the fixture wraps to record the volumes it receives. Time
 * moves only through the real-time argument of Runtime::Frame while game time stays at zero, so
 * the tests also show that a stopped game clock does not hold sounds. The fixture adds the system
 * before it creates the channel; the test without a system takes the opposite order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// The silent backend, remembering what volume each Play and SetVolume handed it.
struct RecordingBackend : SilentBackend {
    // Play and SetVolume write to the same list, so a test can compare the whole sequence of calls
    // in order.
    std::vector<float> volumes;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override {
        volumes.push_back(volume);
        SilentBackend::Play(voice, clip, loop, volume);
    }
    void SetVolume(int voice, float volume) override {
        volumes.push_back(volume);
        SilentBackend::SetVolume(voice, volume);
    }
};

std::unique_ptr<AudioClip> ClipOf(const char* name, double seconds) {
    AudioFileInfo info;
    info.sampleRate = 1000;
    info.channels = 1;
    // The conversion to an integer cuts off the fraction, so adding 0.5 rounds to the nearest
    // frame. At 1000 frames a second, 0.2 s gives 200.
    info.frames = uint64_t(seconds * 1000 + 0.5);
    return std::make_unique<AudioClip>(name, "", info);
}

struct ChannelFixture : ::testing::Test {
    Runtime rt;
    RecordingBackend* backend = nullptr;
    AudioSystem* audio = nullptr;
    const AudioClip* halfSecond = nullptr;
    GameObject* object = nullptr;
    AudioChannel* channel = nullptr;

    void SetUp() override {
        auto b = std::make_unique<RecordingBackend>();
        // The plain pointer is taken before the move, which leaves b empty. From then on the
        // system owns the backend, and the pointer only looks at it.
        backend = b.get();
        audio = &rt.AddSystem<AudioSystem>(std::move(b));
        halfSecond = audio->AddClip(ClipOf("chirp", 0.5));
        object = rt.CreateObject("sound");
        channel = object->AddComponent<AudioChannel>();
        channel->SetClip(halfSecond);
    }
    // Steps frames of `realDt` real seconds while the game clock stands still, as when paused.
    void Frames(int n, double realDt) {
        for (int i = 0; i < n; ++i) rt.Frame(0.0, realDt);
    }
};

TEST_F(ChannelFixture, PlaysForTheClipsLengthInRealFrameTime) {
    struct Case {
        double dt;
        int framesToEnd;
    };
    // framesToEnd is the first number of frames whose total reaches 0.5 s: five of 0.1 s land on
    // it exactly, while 0.3 s needs two and overshoots to 0.6 s. With frames of 1 s, no frame is
    // run before the first check.
    for (Case c : {Case{0.1, 5}, Case{1.0 / 60, 30}, Case{0.25, 2}, Case{0.3, 2}, Case{1.0, 1}}) {
        SCOPED_TRACE(c.dt);
        channel->Play();
        EXPECT_TRUE(channel->isPlaying());
        Frames(c.framesToEnd - 1, c.dt);
        EXPECT_TRUE(channel->isPlaying());
        Frames(1, c.dt);
        EXPECT_FALSE(channel->isPlaying());
    }
}

TEST_F(ChannelFixture, PlayWhilePlayingRestartsFromTheStart_StopEndsAtOnce) {
    channel->Play();
    Frames(3, 0.1);
    channel->Play();  // 0.3 s in: a fresh 0.5 s
    // 0.7 s have passed since the first Play but only 0.4 s since the second, so the sound would
    // already be over had Play not restarted it.
    Frames(4, 0.1);
    EXPECT_TRUE(channel->isPlaying());
    Frames(1, 0.1);
    EXPECT_FALSE(channel->isPlaying());

    channel->Play();
    channel->Stop();
    EXPECT_FALSE(channel->isPlaying());
    channel->Stop();  // stopping a stopped channel is harmless
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(ChannelFixture, LoopPlaysUntilStopped_AndIsReadWhenPlayStarts) {
    channel->SetLoop(true);
    channel->Play();
    // Five seconds are ten times the clip's length.
    Frames(50, 0.1);
    EXPECT_TRUE(channel->isPlaying());
    channel->Stop();
    EXPECT_FALSE(channel->isPlaying());

    channel->SetLoop(false);
    channel->Play();
    Frames(5, 0.1);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(ChannelFixture, MuteAndVolumeReachTheBackendAtOnceAndNeverStopPlayback) {
    channel->SetVolume(0.5f);
    channel->Play();
    channel->SetMute(true);
    EXPECT_TRUE(channel->isPlaying());  // muted is still playing
    channel->SetVolume(0.25f);          // muted: stays silent
    channel->SetMute(false);
    channel->SetVolume(7.0f);
    channel->SetVolume(-1.0f);
    // One entry for each call from the first SetVolume on: 0.5 set before playing, 0.5 from Play,
    // 0 on mute, 0 for the change made while muted, 0.25 on unmute, then 7 clamped to 1 and -1
    // clamped to 0. The volume set while muted is kept and comes through on unmute.
    EXPECT_EQ(backend->volumes, (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f, 0.25f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(channel->volume(), 0.0f);
    EXPECT_TRUE(channel->isPlaying());

    channel->SetMute(true);
    channel->SetVolume(1.0f);
    channel->Play();  // a muted channel starts silent
    EXPECT_FLOAT_EQ(backend->volumes.back(), 0.0f);
}

TEST_F(ChannelFixture, DisabledOrHiddenChannelStopsAndRefusesToPlay) {
    channel->Play();
    channel->SetEnabled(false);
    EXPECT_FALSE(channel->isPlaying());
    channel->Play();
    EXPECT_FALSE(channel->isPlaying());
    channel->SetEnabled(true);
    channel->Play();
    EXPECT_TRUE(channel->isPlaying());

    object->SetActive(false);
    EXPECT_FALSE(channel->isPlaying());
    channel->Play();
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(ChannelFixture, NoClipMeansNoSound_ClipChangeKeepsTheCurrentSound) {
    channel->SetClip(nullptr);
    channel->Play();
    EXPECT_FALSE(channel->isPlaying());

    const AudioClip* longOne = audio->AddClip(ClipOf("song", 2.0));
    channel->SetClip(longOne);
    channel->Play();
    channel->SetClip(halfSecond);  // the 2 s clip keeps sounding
    // After 1 s the half-second clip would have ended, so the channel is still on the 2 s one; the
    // next ten frames finish it.
    Frames(10, 0.1);
    EXPECT_TRUE(channel->isPlaying());
    Frames(10, 0.1);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(ChannelFixture, ChannelsAreIndependentAndReleaseTheirVoiceWhenDestroyed) {
    AudioChannel* other = rt.CreateObject("other")->AddComponent<AudioChannel>();
    other->SetClip(audio->AddClip(ClipOf("long", 3.0)));
    channel->Play();
    other->Play();
    // 0.6 s is past the end of the first clip but well within the 3 s one.
    Frames(6, 0.1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    EXPECT_EQ(audio->channels().size(), 2u);

    rt.Destroy(other->gameObject());
    // The destroyed channel is gone from the system's list after a frame; a frame of zero length
    // does this without moving the remaining sounds on.
    rt.Frame(0.0, 0.0);
    EXPECT_EQ(audio->channels().size(), 1u);
    // The freed voice goes to the next channel, which must start out silent.
    AudioChannel* fresh = rt.CreateObject("fresh")->AddComponent<AudioChannel>();
    EXPECT_FALSE(fresh->isPlaying());
}

TEST_F(ChannelFixture, ApplicationPauseHoldsSoundsInPlaceUntilResumed) {
    channel->Play();
    Frames(2, 0.1);
    rt.ApplicationPause(true);
    EXPECT_TRUE(backend->paused());
    Frames(20, 0.1);  // the game may keep stepping in the background: the sound keeps its place
    EXPECT_TRUE(channel->isPlaying());
    rt.ApplicationPause(false);
    EXPECT_FALSE(backend->paused());
    // The 2 s stepped while paused do not count, so the sound is now at 0.4 s of its 0.5.
    Frames(2, 0.1);
    EXPECT_TRUE(channel->isPlaying());
    Frames(1, 0.1);  // 0.2 s before the pause and 0.3 s after it: the half second is over
    EXPECT_FALSE(channel->isPlaying());
}

TEST(AudioChannelWithoutSystem, StaysSilentUntilASystemArrives) {
    Runtime rt;
    AudioChannel* channel = rt.CreateObject("early")->AddComponent<AudioChannel>();
    // With no system to hand the clip to, the test owns it and gives the channel a plain pointer.
    auto clip = ClipOf("chirp", 0.5);
    channel->SetClip(clip.get());
    channel->Play();
    EXPECT_FALSE(channel->isPlaying());

    AudioSystem& audio = rt.AddSystem<AudioSystem>(nullptr);  // null: silent
    EXPECT_STREQ(audio.backendName(), "silent");
    // The channel was created before the system and still finds it, so the order in which the two
    // are made does not matter.
    channel->Play();
    EXPECT_TRUE(channel->isPlaying());

    rt.RemoveSystem<AudioSystem>();  // the channel lets go of the dead backend
    EXPECT_FALSE(channel->isPlaying());
    // The backend no longer exists here, so Play has to be ignored as it was before the system was
    // added.
    channel->Play();
    EXPECT_FALSE(channel->isPlaying());
}

TEST(AudioSystemClips, FoundByNameAndNamesAreUnique) {
    AudioSystem audio(nullptr);
    const AudioClip* a = audio.AddClip(ClipOf("meow", 0.2));
    ASSERT_NE(a, nullptr);
    // A second clip with a taken name is refused with null and the first stays in place, as the
    // length of 0.2 s below confirms.
    EXPECT_EQ(audio.AddClip(ClipOf("meow", 0.4)), nullptr);
    EXPECT_EQ(audio.FindClip("meow"), a);
    EXPECT_DOUBLE_EQ(audio.FindClip("meow")->length(), 0.2);
    EXPECT_EQ(audio.FindClip("purr"), nullptr);
    EXPECT_EQ(audio.clipCount(), 1u);
}

}  // namespace
