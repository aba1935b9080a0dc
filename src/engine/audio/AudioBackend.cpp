/*
 * Picks a backend at creation; a failed mixer open ends in the same silent backend that a Silent
 * request gets, so callers need no error path.
 */
#include "engine/audio/AudioBackend.h"

#include <iostream>
#include <string>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentBackend.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateAudioBackend(AudioOutput output, std::ostream& log) {
    if (output == AudioOutput::Device) {
        std::string error;
        if (auto mixer = SdlMixerBackend::Open(MixerDef{}, &error)) return mixer;
        // Reached only after a failed open, which has filled in error.
        log << "audio: no sound device (" << error << "); playing silently\n";
    }
    return std::make_unique<SilentBackend>();
}

std::unique_ptr<AudioBackend> CreateAudioBackend(AudioOutput output) {
    return CreateAudioBackend(output, std::cerr);
}

}  // namespace engine
