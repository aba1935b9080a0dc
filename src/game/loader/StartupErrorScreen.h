#pragma once
// The plain panel start-up shows when it cannot go on: a title and the message naming the file and the
// reason. It uses only the toolkit's plain theme and default font, because the data folder that holds
// the theme's pictures may be the very thing that is broken. Registered as the window "startupErrorUI"
// ("startupErrorTitle", "startupErrorText") so the driver and screenshots see it.
#include <string>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace game {

class StartupErrorScreen {
  public:
    static constexpr const char* WINDOW_NAME = "startupErrorUI";
    static constexpr const char* TITLE = "Alleypaw cannot start";
    static constexpr const char* HINT =
        "The game's data is damaged or incomplete. Reinstalling the game puts it right.";
    // Drawn above every other canvas.
    static constexpr int SORT_ORDER = 10000;

    // For a saved-state file the game cannot use: reinstalling would not help, the message says what does.
    static constexpr const char* STORE_HINT =
        "The game's saved-state file cannot be used. The message above says what is wrong and what to do.";

    // Builds the screen as a persistent root and returns it; `hint` is the line under the message.
    static engine::GameObject* Show(engine::Runtime& runtime, const std::string& message,
                                    const char* hint = HINT);
};

}  // namespace game
