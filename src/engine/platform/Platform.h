#pragma once
// Application services the game asks the device for: frame rate, language, quit, links, vibration,
// paths. Added to the Runtime by the application under this type: runtime().GetSystem<Platform>()
// finds it whichever implementation runs (SdlPlatform in a window, NullPlatform headless).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/System.h"

namespace engine {

class Platform : public System {
  public:
    int order() const override { return -2000; }

    // Frames per second the window loop aims for (headless ignores it: it steps a fixed time).
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    // ISO 639 code of the user's first preferred language, lower case ("en", "ko"); "" when unknown.
    virtual std::string SystemLanguage() const = 0;

    // Asks the main loop to end after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens a web address in the user's browser; false when the device could not, or when `url` is
    // not a web link (IsWebLink), which never reaches the system's URL handler.
    bool OpenLink(const std::string& url) { return IsWebLink(url) && OpenWebLink(url); }
    // An http, https or mailto address without spaces or control characters. Anything else (a file,
    // another program's scheme, an option-like "-x") could make the system handler do more than
    // show a page.
    static bool IsWebLink(std::string_view url);
    // A short buzz of `ms` milliseconds, where the device has something to buzz (a controller's rumble).
    virtual void Vibrate(int ms) = 0;

    // Full screen (at the desktop's size, no frame) or a window. Headless, the choice is only kept.
    bool fullScreen() const { return fullScreen_; }
    // False when the window could not change (the choice then stays as it was); onFullScreenChanged
    // hears every change, whoever asked (the settings window, F11 or Alt+Enter).
    bool SetFullScreen(bool on);
    std::function<void(bool fullScreen)> onFullScreenChanged;

    // Read-only game data (tables, texts, art), with a trailing '/'.
    const std::string& dataPath() const { return dataPath_; }
    // Writable per-user folder for preferences and saves, with a trailing '/'; "" when there is none.
    const std::string& preferencePath() const { return preferencePath_; }
    void SetPaths(std::string dataPath, std::string preferencePath);

  protected:
    virtual bool OpenWebLink(const std::string& url) = 0;  // `url` has passed IsWebLink
    // Makes the window full screen or not; true when it did (or there is no window to change).
    virtual bool ApplyFullScreen(bool) { return true; }

  private:
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    bool fullScreen_ = false;
    std::string dataPath_, preferencePath_;
};

}  // namespace engine
