/*
 * Builds a complete WAV image in memory, header first and samples after it, then hands it to the
 * file in one write. The Put helpers append integers low byte first, so the bytes don't depend on
 * the host's byte order.
 */
#include "tools/synth/WavWriter.h"

#include <cstdint>
#include <fstream>

namespace synth {

namespace {
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, uint16_t(v & 0xffff));
    Put16(s, uint16_t(v >> 16));
}
}  // namespace

std::string EncodeWav(const PcmAudio& audio) {
    const uint32_t dataBytes = uint32_t(audio.samples.size() * 2);
    const uint16_t blockAlign = uint16_t(audio.channels * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    // Counts what follows this field: the 36 header bytes left, plus the data. Two stereo frames
    // hold 8 data bytes, giving 44 here and a file of 52.
    Put32(s, 36 + dataBytes);
    s += "WAVE";
    s += "fmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, uint16_t(audio.channels));
    Put32(s, uint32_t(audio.sampleRate));
    Put32(s, uint32_t(audio.sampleRate) * blockAlign);
    Put16(s, blockAlign);
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (int16_t v : audio.samples) Put16(s, uint16_t(v));
    return s;
}

bool WriteWav(const std::string& path, const PcmAudio& audio, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string bytes = EncodeWav(audio);
    if (out) out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace synth
