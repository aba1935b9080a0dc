#pragma once
// The command line of the alleypaw executable.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/RenderBackend.h"

namespace app {

struct AppOptions {
    bool headless = false;
    std::string script;            // "" none, "-" standard input, else a file of JSON Lines
    std::string dataDir;           // "" = look beside the executable, then the install prefix
    std::string store;             // "" = the user's preference folder; ":memory:" for tests
    std::optional<uint64_t> seed;  // none = from the clock
    std::optional<int> frames;     // headless: run this many frames, then stop
    std::string screenshot;        // PNG written after the last frame
    std::optional<engine::IntSize> size;
    std::string cipherConfig;  // "" = cipher.json in the data folder
    std::string scene = "entry";
    std::string frameTimes;   // "" none; else every frame's phases are written there (FrameTimes.h)
    bool offscreen = false;   // headless: frames are drawn in memory by the software renderer
    bool untilTitle = false;  // stop once start-up has ended, on the title or its error (start-up timing)

    engine::IntSize OutputSize() const {
        return size ? *size : headless ? engine::IntSize{1920, 1080} : engine::IntSize{1280, 720};
    }
};

// Fills `out` from the command line. Returns an exit code when the program should stop now: 0 after
// --help (printed on stdout), 2 after a usage error (printed on stderr, naming the option).
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out);

// "1280x720" → {1280, 720}; none for anything else, zero or negative sizes included.
std::optional<engine::IntSize> ParseSize(const std::string& text);

}  // namespace app
