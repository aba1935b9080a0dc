#pragma once
// What a sound file holds, read from its headers alone (no sound device, no decoding): enough to know
// a clip's length before it is ever played.
#include <cstdint>
#include <istream>
#include <string>

namespace engine {

enum class AudioFormat { Wav, OggVorbis };

struct AudioFileInfo {
    AudioFormat format = AudioFormat::Wav;
    int sampleRate = 0;  // frames per second
    int channels = 0;
    uint64_t frames = 0;  // per channel
    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0; }
};

struct AudioFileInfoResult {
    bool ok = false;
    AudioFileInfo info;
    std::string error;  // "<name>: <what is wrong>" when not ok
};

class AudioFileReader {
  public:
    // By extension (.wav or .ogg, any case); `path` names the file in messages.
    static AudioFileInfoResult ReadFile(const std::string& path);
    // RIFF/WAVE: PCM, float or extensible format; the data chunk must fit in the file.
    static AudioFileInfoResult ReadWav(std::istream& in, uint64_t size, const std::string& name);
    // Ogg Vorbis: rate and channels from the identification header, length from the last page's
    // granule position.
    static AudioFileInfoResult ReadOgg(std::istream& in, uint64_t size, const std::string& name);
};

}  // namespace engine
