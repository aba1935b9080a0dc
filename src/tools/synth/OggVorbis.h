#pragma once
// Ogg Vorbis through libvorbis: what the build ships music (and effects) in, and the way back to
// samples for the tests and the mixing bench. Encoding is deterministic: one input, one file.
#include <string>

#include "tools/synth/Renderer.h"

namespace synth {

// Variable bit rate at `quality` (-0.1 lowest .. 1 highest; 0.3 is about 110 kbit/s in stereo). Empty
// with `error` set when the encoder refuses the format.
std::string EncodeOggVorbis(const PcmAudio& audio, double quality, std::string* error);
// False with `error` naming the file when it cannot be written or encoded.
bool WriteOggVorbis(const std::string& path, const PcmAudio& audio, double quality, std::string* error);

// The whole stream decoded to 16-bit samples; false with `error` when it is not Ogg Vorbis.
bool DecodeOggVorbis(const std::string& bytes, PcmAudio& out, std::string* error);
bool ReadOggVorbis(const std::string& path, PcmAudio& out, std::string* error);

}  // namespace synth
