#pragma once
// The platform on SDL: locales, the browser, controller rumble. Needs SDL initialised with the
// game-controller subsystem for rumble; everything else works with SDL_Init(0).
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct _SDL_GameController;
struct SDL_Locale;
struct SDL_Window;

namespace engine {

// The language of the first locale as a lower-case ISO 639 code ("en" from "en", "EN" or "en_US");
// "" for a null list or one that is empty. `locales` ends with an entry whose language is null.
std::string FirstLocaleLanguage(const SDL_Locale* locales);
// Folder of the running executable, with a trailing '/'; "" when the system will not say.
std::string ExecutableFolder();
// The per-user writable folder for this game (made when missing), with a trailing '/'; "" on failure.
std::string UserPreferenceFolder();

class SdlPlatform : public Platform {
  public:
    SdlPlatform() = default;
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Starts SDL's event and controller services (the window backend starts video itself). False with
    // `error` when events cannot be had; a missing controller service only costs rumble and sticks.
    static bool InitServices(std::string* error);
    static void QuitServices();
    // Whether a real display can be had. SDL falls back to its offscreen driver when there is none,
    // which would run a window nobody sees; that counts as no display unless the user asked for a
    // driver by name (SDL_VIDEODRIVER=dummy in tests and benchmarks). False with `why`.
    static bool DisplayAvailable(std::string* why);

    std::string SystemLanguage() const override;
    void Vibrate(int ms) override;  // the first connected controller that rumbles; nothing otherwise

    // Controllers come and go through the event pump (device index on arrival, instance id on removal).
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    size_t controllerCount() const { return controllers_.size(); }
    // The game's window, which full screen applies to (not owned; null: nothing to change).
    void SetWindow(SDL_Window* window) { window_ = window; }

  protected:
    bool OpenWebLink(const std::string& url) override;
    bool ApplyFullScreen(bool on) override;  // the desktop's size: no change of the display's mode

  private:
    std::vector<_SDL_GameController*> controllers_;
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
