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

SdlPlatform::~SdlPlatform() {
    for (auto* c : controllers_) SDL_GameControllerClose(c);
}

std::string SdlPlatform::SystemLanguage() const {
    SDL_Locale* list = SDL_GetPreferredLocales();
    std::string code = FirstLocaleLanguage(list);
    SDL_free(list);
    return code;
}

bool SdlPlatform::OpenLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void SdlPlatform::Vibrate(int ms) {
    if (ms <= 0) return;
    for (auto* c : controllers_)
        if (SDL_GameControllerRumble(c, 0x7fff, 0xffff, Uint32(ms)) == 0) return;
}

void SdlPlatform::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (auto* c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // already open
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back(c);
}

void SdlPlatform::CloseController(int instanceId) {
    std::erase_if(controllers_, [&](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != instanceId) return false;
        SDL_GameControllerClose(c);
        return true;
    });
}

}  // namespace engine
