/*
 * Checks that the length and format of WAV and Ogg Vorbis sounds are read correctly from their
 * headers, mostly on files built byte by byte in memory. The helpers nest: the Put functions write
 * numbers, the chunk and page builders use them, and ReadWav and ReadOgg hand the finished string
 * to AudioFileReader under a made-up file name. Later tests write such strings into a temporary
 * folder and load them through AudioClip and AudioSystem; the last one loads the sounds under
 * ALLEYPAW_DATA_DIR.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileReader.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

// Writes the low 16 bits of v, low byte first as both formats want, whatever the byte order of the
// machine: 22050 (0x5622) becomes 22 56. Put32 and Put64 build on this by sending their low half
// first.
void Put16(std::string& s, uint32_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}
void Put64(std::string& s, uint64_t v) {
    Put32(s, uint32_t(v));
    Put32(s, uint32_t(v >> 32));
}

// Makes a 24-byte chunk: tag, size and 16 bytes of format. The byte rate and frame size follow
// from the arguments, so 22050 Hz, 2 channels and 16 bits give 88200 bytes a second and 4 bytes a
// frame.
std::string FmtChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::string s = "fmt ";
    Put32(s, 16);
    Put16(s, tag);
    Put16(s, channels);
    Put32(s, rate);
    Put32(s, rate * channels * bits / 8);
    Put16(s, channels * bits / 8);
    Put16(s, bits);
    return s;
}

// A WAV file from chunks; `dataBytes` is what the data chunk claims, `actualBytes` what follows it.
std::string Wav(const std::string& chunksBeforeData, uint32_t dataBytes, uint32_t actualBytes) {
    // The RIFF size counts the bytes that come after it, so the body has to be complete before the
    // size can be written.
    std::string body = "WAVE" + chunksBeforeData + "data";
    Put32(body, dataBytes);
    body.append(actualBytes, '\0');
    std::string s = "RIFF";
    Put32(s, uint32_t(body.size()));
    return s + body;
}

AudioFileInfoResult ReadWav(const std::string& bytes) {
    std::istringstream in(bytes);
    return AudioFileReader::ReadWav(in, bytes.size(), "fixture.wav");
}

// One Ogg page holding one packet of `packet` bytes.
std::string OggPage(uint32_t serial, uint64_t granule, const std::string& packet, uint8_t type) {
    // The header ends with a segment table of one entry, the packet's size. An entry of 255 would
    // mean that the packet goes on in a further segment, so packets must stay below 255 bytes.
    // Type 2 marks the first page of a stream, 4 the last and 0 one in between.
    std::string s = "OggS";
    s.push_back('\0');
    s.push_back(char(type));
    Put64(s, granule);
    Put32(s, serial);
    Put32(s, 0);  // sequence
    Put32(s, 0);  // checksum, not checked when only the length is wanted
    s.push_back(char(1));
    s.push_back(char(packet.size()));
    return s + packet;
}

// The packet is 30 bytes long: 7 of signature, 4 of version, 1 of channels, 4 of rate and 14 left
// zero.
std::string VorbisId(uint8_t channels, uint32_t rate) {
    std::string s = "\x01vorbis";
    Put32(s, 0);
    s.push_back(char(channels));
    Put32(s, rate);
    s.append(14, '\0');  // bitrates, block sizes, framing
    return s;
}

AudioFileInfoResult ReadOgg(const std::string& bytes) {
    std::istringstream in(bytes);
    return AudioFileReader::ReadOgg(in, bytes.size(), "fixture.ogg");
}

TEST(WavHeader, LengthFromTheDataChunkPastOtherChunksAndPadding) {
    // A "LIST" chunk of odd size before the data: its pad byte must be skipped.
    std::string list = "LIST";
    Put32(list, 3);
    list += "abc";
    list.push_back('\0');
    // Stereo 16-bit frames take 4 bytes, so 22050 * 4 bytes of data are 22050 frames, one second.
    std::string bytes = Wav(FmtChunk(1, 2, 22050, 16) + list, 22050 * 4, 22050 * 4);
    AudioFileInfoResult r = ReadWav(bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.info.channels, 2);
    EXPECT_EQ(r.info.sampleRate, 22050);
    EXPECT_EQ(r.info.frames, 22050u);
    EXPECT_DOUBLE_EQ(r.info.seconds(), 1.0);

    // Format tag 3 means float samples: 96000 bytes at 4 a frame are 24000 frames, half a second
    // at 48000 Hz.
    AudioFileInfoResult f = ReadWav(Wav(FmtChunk(3, 1, 48000, 32), 48000 * 4 / 2, 48000 * 4 / 2));  // float
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_DOUBLE_EQ(f.info.seconds(), 0.5);
}

TEST(WavHeader, BrokenFilesGiveAnErrorNamingTheFile) {
    // The cuts below rely on this layout: the RIFF header and WAVE fill bytes 0 to 11, the fmt
    // chunk 12 to 35, the data chunk's header 36 to 43 and the samples 44 to 1643. So 30 bytes end
    // inside the format fields, and 36 end exactly where the data chunk would start.
    std::string good = Wav(FmtChunk(1, 1, 8000, 16), 1600, 1600);
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"garbage", std::string("this is not a sound at all"), "not a WAV file"},
        {"empty", std::string(), "not a WAV file"},
        {"cut inside the data", good.substr(0, good.size() - 10), "truncated"},
        {"cut inside fmt", good.substr(0, 30), "truncated"},
        {"cut after fmt", good.substr(0, 36), "no data chunk"},
        {"no fmt", Wav("", 100, 100), "before the fmt chunk"},
        {"compressed", Wav(FmtChunk(2, 1, 8000, 4), 100, 100), "not PCM"},
        {"no channels", Wav(FmtChunk(1, 0, 8000, 16), 100, 100), "no channels"},
    };
    for (const Case& c : cases) {
        AudioFileInfoResult r = ReadWav(c.bytes);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find("fixture.wav: "), std::string::npos) << c.what << ": " << r.error;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(OggHeader, LengthFromTheLastPageOfTheStream) {
    std::string first = OggPage(7, 0, VorbisId(2, 44100), 2);
    std::string audio = OggPage(7, 44100, std::string(200, 'x'), 0);
    std::string other = OggPage(9, 999999, "zz", 4);            // another stream's page does not count
    std::string unfinished = OggPage(7, ~uint64_t(0), "y", 0);  // no packet ends here: no position
    // A Vorbis page's granule position is the number of frames up to its end, so this page gives
    // the length: 110250 / 44100 = 2.5 seconds.
    std::string last = OggPage(7, 88200 + 22050, std::string(100, 'x'), 4);
    // The two pages that do not count come last, so simply taking the final page of the file would
    // give a wrong length.
    AudioFileInfoResult r = ReadOgg(first + audio + last + unfinished + other);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.info.format, AudioFormat::OggVorbis);
    EXPECT_EQ(r.info.channels, 2);
    EXPECT_DOUBLE_EQ(r.info.seconds(), 2.5);

    // The last of these is cut at 40 bytes: 28 of page header and 12 of the packet, which ends
    // just before the sample rate.
    for (const std::string& bad :
         {std::string("RIFF....WAVE"), OggPage(1, 0, "\x01opus-ish-header-not-vorbis.....", 2),
          first.substr(0, 40)}) {
        AudioFileInfoResult b = ReadOgg(bad);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.error.rfind("fixture.ogg: ", 0), 0u) << b.error;
    }
}

// A folder of the running test's own, removed with the object. The constructor also clears it,
// since a run that died would have skipped the destructor.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("alleypaw_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return (path / name).string();
    }
};

TEST(AudioClipLoad, NameIsTheFileStem_FailuresNameTheFile) {
    TempFolder dir;
    std::string meow = dir.Write("cat_meow.WAV", Wav(FmtChunk(1, 1, 8000, 16), 4000, 4000));
    AudioClipResult ok = AudioClip::Load(meow);
    ASSERT_TRUE(ok.clip) << ok.error;
    EXPECT_EQ(ok.clip->name(), "cat_meow");
    // 4000 bytes of mono 16-bit samples are 2000 frames, a quarter second at 8000 Hz.
    EXPECT_DOUBLE_EQ(ok.clip->length(), 0.25);

    std::string missing = (dir.path / "absent.wav").string();
    for (const std::string& path :
         {missing, dir.Write("notes.txt", "hello"), dir.Write("broken.wav", "RIFF")}) {
        AudioClipResult bad = AudioClip::Load(path);
        EXPECT_FALSE(bad.clip);
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the path.
        EXPECT_EQ(bad.error.rfind(path + ": ", 0), 0u) << bad.error;
    }
}

TEST(AudioClipLoad, FolderLoadKeepsGoodFilesAndReportsEachBadOne) {
    TempFolder dir;
    dir.Write("a.wav", Wav(FmtChunk(1, 1, 8000, 16), 800, 800));
    dir.Write("b.wav", "garbage");
    dir.Write("readme.md", "not a sound");
    AudioSystem audio(nullptr);
    AudioFolderResult r = audio.LoadClipsIn(dir.path.string());
    // The folder holds three files, but readme.md counts neither as loaded nor as an error.
    EXPECT_EQ(r.loaded, 1u);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("b.wav"), std::string::npos);
    ASSERT_NE(audio.FindClip("a"), nullptr);

    std::string error;
    // Clips are found by their stem, so a second "a" is refused instead of replacing the first.
    EXPECT_EQ(audio.LoadClip((dir.path / "a.wav").string(), &error), nullptr);
    EXPECT_NE(error.find("already loaded"), std::string::npos) << error;

    AudioFolderResult none = audio.LoadClipsIn((dir.path / "nowhere").string());
    ASSERT_EQ(none.errors.size(), 1u);
    EXPECT_NE(none.errors[0].find("nowhere"), std::string::npos);
}

// The game's own sounds, made by the build's synthesiser from content/sound.
TEST(GeneratedSounds, HeadersGiveTheirLengths) {
    AudioSystem audio(nullptr);
    AudioFolderResult r = audio.LoadClipsIn(std::string(ALLEYPAW_DATA_DIR) + "/sound");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    for (const char* effect : {"button", "pick_up", "car_horn"}) {
        const AudioClip* clip = audio.FindClip(effect);
        ASSERT_NE(clip, nullptr) << effect;
        EXPECT_GT(clip->length(), 0.1) << effect;
        EXPECT_LT(clip->length(), 1.0) << effect;
    }
    const AudioClip* title = audio.FindClip("bgm_title");
    ASSERT_NE(title, nullptr);
    // The frame count expected below is 224 beats * 60 / 88 = 152.727 seconds, times 44100 and
    // rounded: 6735273.
    EXPECT_EQ(title->info().sampleRate, 44100);
    EXPECT_EQ(title->info().channels, 2);
    // Fifty-six bars at 88 beats a minute, to the frame: the Ogg header's length is exact.
    EXPECT_EQ(title->info().frames, uint64_t(std::lround(56 * 4 * 60.0 / 88 * 44100)));
}

}  // namespace
