#pragma once
// The two scenes the game starts in: the entry scene (number 0, one EntryLoader) and the game scene
// (number 1, one GameLoader). The builders fill the loaders' template references with every manager
// this build has.
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace game {

inline constexpr int ENTRY_SCENE = 0;
inline constexpr int GAME_SCENE = 1;

struct StartupDef {
    // Data folder (or URL) of the tables and texts; "" = the platform's data folder.
    std::string dataFolder;
    // The cipher settings file; "" = <data folder>/cipher.json. Ignored when the cipher is set up.
    std::string cipherConfigPath;
    // Called once if start-up stops, with the message naming the file and the reason.
    std::function<void(const std::string& message)> onFailure;
};

// Registers the game scene as GAME_SCENE and builds the entry scene's objects into the active scene.
// Always true (nothing is read here: start-up reports its faults through onFailure).
bool BuildEntryScene(engine::Runtime& runtime, const StartupDef& def);
// Builds the game scene's objects over `dataFolder` (the town map is read from there); `onFailure`
// hears of a manager that cannot be built. There is no title window: the first day starts as soon as
// the managers are in place.
void BuildGameScene(engine::Runtime& runtime, const std::string& dataFolder,
                    std::function<void(const std::string& message)> onFailure = {});

}  // namespace game
