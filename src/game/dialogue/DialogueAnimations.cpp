/*
 * Writes animation controllers as JSON text, parses them and hands out shared pointers to the
 * results. Each controller is built on first request and kept in a function-local static, so later
 * calls return the same object. Window and Background fill one shake-and-idle template with their
 * own state names and child path, while Effect assembles its own text.
 */
#include "game/dialogue/DialogueAnimations.h"

#include <cstdlib>
#include <map>

#include "engine/anim/AnimatorController.h"

namespace game {

namespace {

std::shared_ptr<const engine::AnimatorController> Load(const std::string& text, const std::string& name) {
    engine::AnimatorControllerResult loaded = engine::AnimatorController::LoadText(text, name);
    // The texts are ours: a controller that does not load is a fault in this file.
    if (!loaded.controller) std::abort();
    return loaded.controller;
}

// A quick squash one way then the other, about eight jolts a second.
constexpr const char* kShakeKeys =
    R"([[0, [1, 1]], [0.03, [1.035, 0.965]], [0.09, [0.965, 1.035]], [0.12, [1, 1]]])";
// A single key at full size, so the idle clip holds the same scale track that the shake clip
// moves.
constexpr const char* kRestKeys = R"([[0, [1, 1]]])";

// The arguments are pasted in unescaped, so a quote or backslash in one would break the JSON. The
// shake's length of 0.12 equals the time of the last key in kShakeKeys, and that key matches the
// first, so the loop repeats without a jump; change them together.
std::string ShakeController(const std::string& shake, const std::string& idle, const std::string& path) {
    return R"({"defaultState": ")" + idle + R"(", "states": [{"name": ")" + idle +
           R"(", "clip": "idle"}, {"name": ")" + shake +
           R"(", "clip": "shake"}], "clips": {"idle": {"length": 0.1, "tracks": [{"property": "scale", "path": ")" +
           path + R"(", "keys": )" + kRestKeys +
           R"(}]}, "shake": {"length": 0.12, "loop": true, "tracks": [{"property": "scale", "path": ")" +
           path + R"(", "keys": )" + kShakeKeys + "}]}}}";
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> DialogueAnimations::Window(const std::string& prefix) {
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> made;
    // A new prefix inserts a null pointer, which the reference then fills in place. Controllers
    // are kept per prefix because the prefix is part of the state names: "a" gives
    // "a_dialoguewindow_shake".
    auto& controller = made[prefix];
    if (!controller)
        controller = Load(ShakeController(prefix + "_dialoguewindow_shake", prefix + "_dialoguewindow_idle",
                                          "dialogueWindowImage"),
                          prefix + "_dialoguewindow");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> DialogueAnimations::Background() {
    static const auto controller =
        Load(ShakeController("dialoguebackground_shake", "dialoguebackground_idle", "portrait"),
             "dialoguebackground");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> DialogueAnimations::Effect() {
    // Pops from a third of its size past full and settles, then bobs gently until hidden.
    auto clip = [](const char* path) {
        // Scale goes from 0.3 to 1.18 at 0.16 s, dips to 0.94 at 0.28 s and is full at 0.38 s; the
        // swell to 1.05 and back fills the rest of the 1.2 s.
        return std::string(R"({"length": 1.2, "tracks": [{"property": "scale", "path": ")") + path +
               R"(", "keys": [[0, [0.3, 0.3]], [0.16, [1.18, 1.18]], [0.28, [0.94, 0.94]], [0.38, [1, 1]], [0.8, [1.05, 1.05]], [1.2, [1, 1]]]}]})";
    };
    // The three pop clips differ only in the child they scale. Each state's "clip" must match a
    // key under "clips", and the idle clip has no tracks, so it moves nothing.
    static const auto controller =
        Load(std::string(R"({"defaultState": "dialogueeffect_idle", "states": [)") +
                 R"({"name": "dialogueeffect_idle", "clip": "idle"},)"
                 R"({"name": "dialogueeffect_heart_up", "clip": "heart"},)"
                 R"({"name": "dialogueeffect_bad_up", "clip": "bad"},)"
                 R"({"name": "dialogueeffect_fist_up", "clip": "fist"}],)"
                 R"("clips": {"idle": {"length": 0.1}, "heart": )" +
                 clip("heartImage") + R"(, "bad": )" + clip("badImage") + R"(, "fist": )" +
                 clip("fistImage") + "}}",
             "dialogueeffect");
    return controller;
}

}  // namespace game
