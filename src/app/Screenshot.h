#pragma once
// Writing what the game shows now to a PNG, in any build.
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// A backend that draws pixels saves its last frame; the headless one has none, so the current state
// is drawn once into an offscreen surface of the same size. False with `error` naming the path.
bool SaveScreenshot(engine::Runtime& runtime, const std::string& path, std::string* error);

}  // namespace app
