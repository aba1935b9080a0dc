/*
 * Turns argv into an AppOptions through CLI11. Plain strings and flags are bound straight to the
 * caller's struct, while the seed, frame count and size land in locals first and are copied over
 * only if they were given, so an absent one stays an empty optional. The two text parsers act as
 * checks during the parse, so a malformed count or size ends as a usage error before anything is
 * copied.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <limits>

namespace app {

std::optional<engine::IntSize> ParseSize(const std::string& text) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto rw = std::from_chars(b, b + x, w);
    auto rh = std::from_chars(b + x + 1, e, h);
    // Both numbers must use up their whole side of the first x: "1280x720x2" fails because the
    // height stops at the second x, and "1280x" because no digits follow.
    if (rw.ec != std::errc{} || rw.ptr != b + x || rh.ec != std::errc{} || rh.ptr != e) return std::nullopt;
    // from_chars accepts a minus sign, so negative sizes get this far and are refused here, as is
    // a side above 16384.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return engine::IntSize{w, h};
}

namespace {

// A frame count as an int holds it: CLI11's own range check would print the largest double instead.
std::optional<int> ParseFrameCount(const std::string& text) {
    int n = 0;
    const char* e = text.data() + text.size();
    auto r = std::from_chars(text.data(), e, n);
    // The end pointer catches trailing text such as "12a", and the error code catches values too
    // large for an int. Zero passes.
    if (r.ec != std::errc{} || r.ptr != e || n < 0) return std::nullopt;
    return n;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Alleypaw: a stray cat's days in a small town.", "alleypaw"};
    std::string size;
    uint64_t seed = 0;
    int frames = 0;
    auto* headlessOpt =
        cli.add_flag("--headless", out.headless, "Run without a window (automation, screenshots, tests)");
    cli.add_option("--script", out.script,
                   "Automation commands as JSON Lines from FILE, or - for standard input")
        ->type_name("FILE|-");
    cli.add_option("--data", out.dataDir,
                   "Game data folder (default: data beside the executable, then the installed one)")
        ->type_name("DIR");
    cli.add_option("--store", out.store, "Preference store file, or :memory: for one that is never written")
        ->type_name("PATH|:memory:");
    auto* seedOpt = cli.add_option("--seed", seed, "Random seed (default: from the clock)")->type_name("N");
    auto* framesOpt = cli.add_option("--frames", frames, "Run N frames, then stop")
                          ->type_name("N")
                          ->check([](const std::string& s) {
                              // CLI11 takes an empty string from a check as acceptance and other
                              // text as the error message.
                              return ParseFrameCount(s)
                                         ? std::string{}
                                         : "expected a whole number from 0 to " +
                                               std::to_string(std::numeric_limits<int>::max()) + ", got " + s;
                          });
    cli.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame")->type_name("PATH");
    auto* sizeOpt =
        cli.add_option("--size", size, "Output size (default 1920x1080 headless, 1280x720 in a window)")
            ->type_name("WxH")
            ->check([](const std::string& s) {
                return ParseSize(s) ? std::string{} : "expected WIDTHxHEIGHT such as 1280x720, got " + s;
            });
    cli.add_option("--cipher-config", out.cipherConfig,
                   "Cipher settings file (default: cipher.json in the data folder)")
        ->type_name("FILE");
    cli.add_option("--scene", out.scene, "Scene to start in (entry: the game; demo, ui-gallery)")
        ->type_name("NAME");
    cli.add_option("--frame-times", out.frameTimes,
                   "Write every frame's time in milliseconds, split into logic, layout and drawing")
        ->type_name("FILE");
    cli.add_flag("--offscreen", out.offscreen, "Headless: draw every frame in memory, as a window would")
        ->needs(headlessOpt);
    cli.add_flag("--until-title", out.untilTitle,
                 "Stop after the first frame that shows the title (as a headless run does by itself)");

    try {
        // The help request is itself a kind of ParseError, so its handler must come first, or
        // --help would end with status 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "alleypaw: " << e.what() << "\n"
                  << "Run alleypaw --help for the options.\n";
        return 2;
    }
    // An option tests true only when it was given, which keeps an explicit "--seed 0" apart from
    // no seed.
    if (*seedOpt) out.seed = seed;
    if (*framesOpt) out.frames = frames;
    // The check has already accepted this text, so the second parse yields a size.
    if (*sizeOpt) out.size = ParseSize(size);
    return std::nullopt;
}

}  // namespace app
