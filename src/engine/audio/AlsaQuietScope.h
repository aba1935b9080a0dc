#pragma once
// Keeps ALSA's library from writing on stderr while a sound device is being opened. Where a machine
// has no sound card, ALSA prints a line for every step of its failed search (eight of them) before
// SDL gives up, and the one line the audio backend prints then says all a player needs to know.
// Outside the scope ALSA reports as it always does. Where ALSA is not installed it does nothing.
namespace engine {

class AlsaQuietScope {
  public:
    AlsaQuietScope();
    ~AlsaQuietScope();
    AlsaQuietScope(const AlsaQuietScope&) = delete;
    AlsaQuietScope& operator=(const AlsaQuietScope&) = delete;

  private:
    void* library_ = nullptr;  // libasound, held while the scope lasts; null when it is not there
};

}  // namespace engine
