#pragma once
// A small patch of town ground with a cat on it, walking where you tap or steer ("--scene demo").
#include <string>

namespace engine {
class Runtime;
}

namespace game {

// Tiles from the centre to the edge of the square patch of ground (so 2 × radius + 1 per side).
inline constexpr int DEMO_GROUND_RADIUS = 7;

// Builds the scene from the data folder the Platform names. False with `error` naming the picture
// that could not be loaded.
bool BuildDemoScene(engine::Runtime& runtime, std::string* error);

}  // namespace game
