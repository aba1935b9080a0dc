#pragma once
// The automation driver: reads JSON Lines commands, acts on the running game as a player (or a test)
// would, and answers every command with exactly one JSON line, flushed at once so a process on the
// other end of a pipe can wait for it. A bad command answers {"error": "..."} and changes nothing.
//
// Commands: {"cmd":"frames","n":N}  {"cmd":"wait","seconds":S}  {"cmd":"tap","screen":[x,y]}
//   {"cmd":"tap","world":[x,y]}  {"cmd":"press","widget":"window/widget"}  {"cmd":"back"}
//   {"cmd":"set","widget":"window/slider","value":V}  {"cmd":"pick","widget":"window/list","index":I}
//   {"cmd":"pick","widget":"window/list","text":"label"}
//   {"cmd":"joystick","x":X,"y":Y}  {"cmd":"key","name":"E"}  {"cmd":"state"}
//   {"cmd":"screenshot","path":"out.png"}  {"cmd":"language","code":"ko"}  {"cmd":"hold","item":"FISH"}
//   {"cmd":"cloud"}  {"cmd":"quit"}
// set moves a slider to V (inside its range, whole for a whole-number slider) and pick chooses a
// list's entry by position or by its shown label, each as the player's hand would: the handler runs.
// Both act only on a visible, interactable widget, as press does.
// Taps, keys and back are fed to Input and take effect over the next frames, like a finger's would.
// language takes an ISO 639 code; Japanese is "ja", and "jp" (its text file's name) is taken as well.
// language switches the texts as the settings window would (stored choice, file reloaded, every window
// re-texted); it steps frames only while the file is still loading. hold puts a food or special item
// in the cat's mouth in place of what it held (null empties it), as picking one up would.
// Bounds: a line nests at most 64 arrays and objects; frames and wait play at most a game day each
// (5184000 frames, 86400 seconds); screenshot refuses a path with a NUL byte or naming the store's
// files, and answers an error when the file could not be written whole.
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
struct AutomationWidget;
}  // namespace engine

namespace app {

struct DriverDef {
    // Runs one frame. Null: a fixed step of 1/60 s game and real time, as headless runs do.
    std::function<void()> stepFrame;
    // Writes a PNG of the current frame. Null: app::SaveScreenshot.
    std::function<bool(const std::string& path, std::string* error)> screenshot;
    // The preference store's file, which screenshot must never write over, nor its -wal, -shm and
    // -journal siblings. "" or ":memory:": no file to keep.
    std::string storePath;
};

class Driver {
  public:
    explicit Driver(engine::Runtime& runtime, DriverDef def = {});

    // Acts on one command line and returns its answer (an object; {"error": ...} for a bad line).
    nlohmann::json Execute(std::string_view line);
    // Reads commands until end of input, "quit" or the game's own quit request; blank lines are
    // skipped. Every answer is one line on `out`, flushed.
    void Run(std::istream& in, std::ostream& out);
    bool quitRead() const { return quitRead_; }

  private:
    nlohmann::json Dispatch(const nlohmann::json& cmd);
    nlohmann::json Frames(const nlohmann::json& cmd);
    nlohmann::json Wait(const nlohmann::json& cmd);
    nlohmann::json Tap(const nlohmann::json& cmd);
    nlohmann::json Press(const nlohmann::json& cmd);
    nlohmann::json Set(const nlohmann::json& cmd);
    nlohmann::json Pick(const nlohmann::json& cmd);
    // The visible, interactable widget named by the command's "widget"; false with an error answer.
    bool UsableWidget(const nlohmann::json& cmd, std::string& path, engine::AutomationWidget& w,
                      nlohmann::json& err);
    nlohmann::json Back();
    nlohmann::json Joystick(const nlohmann::json& cmd);
    nlohmann::json Key(const nlohmann::json& cmd);
    nlohmann::json State();
    nlohmann::json Screenshot(const nlohmann::json& cmd);
    nlohmann::json Language(const nlohmann::json& cmd);
    nlohmann::json Cloud();
    nlohmann::json Hold(const nlohmann::json& cmd);
    nlohmann::json Reach(const nlohmann::json& cmd);
    nlohmann::json Progress() const;  // {"ok": true, "frame": ..., "time": ...}
    void Step();
    bool GameQuit() const;  // the platform was asked to quit (window closed, the game's own Quit)

    engine::Runtime& runtime_;
    DriverDef def_;
    bool quitRead_ = false;
};

}  // namespace app
