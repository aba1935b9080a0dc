/*
 * Owns the sound backend and a name-keyed set of clips, and keeps the list of channels that use
 * them. Clips come in through AddClip, either directly or by way of LoadClip, which LoadClipsIn
 * calls for each sound file it finds. BeginFrame passes the frame's unscaled time to the backend,
 * which is what lets a silent one end its sounds. On destruction the channels are detached first
 * and the clips forgotten next, while the backend is still alive.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Runtime.h"

namespace engine {

// backend_ is non-null from here on, so the other methods use it unchecked.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {}

// The loop walks a copy, so a channel that unregisters while detaching cannot upset the iteration.
AudioSystem::~AudioSystem() {
    // Channels that outlive the system (it was removed first) must not reach the dead backend.
    for (AudioChannel* c : std::vector<AudioChannel*>(channels_)) c->Detach();
    for (auto& [name, clip] : clips_) backend_->ForgetClip(*clip);
}

void AudioSystem::BeginFrame() {
    if (Runtime* rt = Runtime::CurrentOrNull()) backend_->Advance(rt->time().unscaledDeltaTime);
}

const AudioClip* AudioSystem::AddClip(std::unique_ptr<AudioClip> clip) {
    if (!clip || clips_.count(clip->name())) return nullptr;
    const AudioClip* raw = clip.get();
    clips_.emplace(clip->name(), std::move(clip));
    return raw;
}

const AudioClip* AudioSystem::LoadClip(const std::string& path, std::string* error) {
    AudioClipResult r = AudioClip::Load(path);
    if (!r.clip) {
        if (error) *error = r.error;
        return nullptr;
    }
    std::string name = r.clip->name();
    // Checked here although AddClip refuses duplicates too, because here the message can name both
    // files.
    if (auto it = clips_.find(name); it != clips_.end()) {
        if (error)
            *error = path + ": a clip named \"" + name + "\" is already loaded from " + it->second->path();
        return nullptr;
    }
    return AddClip(std::move(r.clip));
}

AudioFolderResult AudioSystem::LoadClipsIn(const std::string& folder) {
    AudioFolderResult result;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string ext = it->path().extension().string();
        for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (it->is_regular_file() && (ext == ".wav" || ext == ".ogg")) files.push_back(it->path());
    }
    if (ec) {
        result.errors.push_back(folder + ": cannot be listed (" + ec.message() + ")");
        return result;
    }
    // Directory order is unspecified; sorting makes the winner of a name clash repeatable: with
    // hit.ogg and hit.wav the .ogg loads and the .wav becomes an error.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string error;
        if (LoadClip(f.string(), &error))
            ++result.loaded;
        else
            result.errors.push_back(error);
    }
    return result;
}

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

void AudioSystem::Register(AudioChannel* channel) {
    if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end())
        channels_.push_back(channel);
}

void AudioSystem::Unregister(AudioChannel* channel) {
    std::erase(channels_, channel);
}

}  // namespace engine
