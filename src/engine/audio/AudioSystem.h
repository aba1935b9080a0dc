#pragma once
// The runtime's sound service: owns the backend and every loaded clip, and keeps time for the
// channels. Added to the Runtime by the application (or a test) with a backend from
// CreateAudioBackend; AudioChannel components find it themselves.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/System.h"

namespace engine {

class AudioChannel;

struct AudioFolderResult {
    size_t loaded = 0;
    std::vector<std::string> errors;  // one per file that failed, naming it
};

class AudioSystem : public System {
  public:
    // A null backend means silent.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    // Early, so a sound that ended during the last frame reads as ended in this frame's Update.
    int order() const override { return -100; }
    // Advances the backend by the frame's real seconds (sound does not stop for a paused game).
    void BeginFrame() override;
    // Pauses the backend while the application is in the background.
    void ApplicationPause(bool paused) override { backend_->SetPaused(paused); }

    AudioBackend& backend() { return *backend_; }
    const char* backendName() const { return backend_->name(); }

    // Clips, owned here and alive until the system goes: pointers handed out stay valid.
    // Null with `error` naming the file when it cannot be read or a clip of that name exists.
    const AudioClip* LoadClip(const std::string& path, std::string* error);
    // Every .wav and .ogg directly in `folder`, in name order.
    AudioFolderResult LoadClipsIn(const std::string& folder);
    // Takes a clip made elsewhere (tests, generated placeholders); null when the name is taken.
    const AudioClip* AddClip(std::unique_ptr<AudioClip> clip);
    // By name (file name without extension); null when there is none. Not for every frame.
    const AudioClip* FindClip(std::string_view name) const;
    size_t clipCount() const { return clips_.size(); }

    // Channels register themselves; the list is in registration order.
    void Register(AudioChannel* channel);
    void Unregister(AudioChannel* channel);
    const std::vector<AudioChannel*>& channels() const { return channels_; }

  private:
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::unique_ptr<AudioBackend> backend_;  // after clips_: destroyed first, while clips still exist
    std::vector<AudioChannel*> channels_;
};

}  // namespace engine
