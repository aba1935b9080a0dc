#pragma once
// 16-bit PCM WAV files (RIFF, a 44-byte header and the samples, little-endian).
#include <string>

#include "tools/synth/Renderer.h"

namespace synth {

std::string EncodeWav(const PcmAudio& audio);
// False with `error` naming the file when it cannot be written.
bool WriteWav(const std::string& path, const PcmAudio& audio, std::string* error);

}  // namespace synth
