/*
 * Carries out the platform services through SDL calls and keeps the list of open game controllers.
 * InitServices comes before controllers are opened, and QuitServices after this object is gone.
 * Strings that SDL allocates are copied and then freed here, and a null result becomes an empty
 * string.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

std::string FirstLocaleLanguage(const SDL_Locale* locales) {
    if (!locales || !locales->language) return {};
    std::string code;
    // Some systems hand over "en_US" or "en-US" in the language field itself.
    for (const char* c = locales->language; *c && *c != '_' && *c != '-' && *c != '.'; ++c)
        code.push_back(char(std::tolower(static_cast<unsigned char>(*c))));
    return code;
}

std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    std::string out = base ? base : "";
    SDL_free(base);
    return out;
}

std::string UserPreferenceFolder() {
    char* pref = SDL_GetPrefPath("alleypaw", "alleypaw");
    std::string out = pref ? pref : "";
    SDL_free(pref);
    return out;
}

bool SdlPlatform::InitServices(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("SDL events: ") + SDL_GetError();
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return true;
}

bool SdlPlatform::DisplayAvailable(std::string* why) {
    // SDL_GetHint also reads the environment variable, so a driver chosen there skips the probe
    // below.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // The name is copied before video is shut down again, since the driver it belongs to goes away
    // with it.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
        if (why) *why = "no display (no X11, Wayland or console video found)";
        return false;
    }
    return true;
}

void SdlPlatform::QuitServices() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

SdlPlatform::~SdlPlatform() {
    // The handles are valid only while the controller subsystem runs, so this must happen before
    // QuitServices.
    for (auto* c : controllers_) SDL_GameControllerClose(c);
}

std::string SdlPlatform::SystemLanguage() const {
    SDL_Locale* list = SDL_GetPreferredLocales();
    std::string code = FirstLocaleLanguage(list);
    SDL_free(list);
    return code;
}

bool SdlPlatform::OpenWebLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlPlatform::Vibrate(int ms) {
    // A negative value would wrap to a huge duration in the Uint32 cast.
    if (ms <= 0) return;
    // A controller that cannot rumble returns non-zero, and the loop tries the next. The
    // low-frequency motor runs at about half strength, the high-frequency one at full.
    for (auto* c : controllers_)
        if (SDL_GameControllerRumble(c, 0x7fff, 0xffff, Uint32(ms)) == 0) return;
}

void SdlPlatform::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // Device indices shift as controllers come and go, so duplicates are found by instance id,
    // which stays the same while a controller is connected.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (auto* c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // already open
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back(c);
}

void SdlPlatform::CloseController(int instanceId) {
    std::erase_if(controllers_, [&](SDL_GameController* c) {
        // The id is read before closing, because the handle is dead afterwards; returning true
        // then drops it from the list.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != instanceId) return false;
        SDL_GameControllerClose(c);
        return true;
    });
}

bool SdlPlatform::ApplyFullScreen(bool on) {
    if (!window_) return true;
    // On failure SetFullScreen keeps its stored choice, so the flag and the window still agree.
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

}  // namespace engine
