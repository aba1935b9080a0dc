/*
 * Turns lines of JSON into actions on the running game, and the outcome into JSON answers. A line
 * passes from Run() to Execute(), which checks its nesting and syntax, then to Dispatch(), which
 * picks a handler by the "cmd" name. Handlers check their fields with the helpers at the top,
 * which fill in an error answer and return false, and reach the game through runtime systems or
 * the game's singletons; where one they need is absent, they answer with an error. Frames advance
 * only through Step(), so a handler that does not call it leaves queued input to a later command.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

#include "app/Screenshot.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/cloud/SaveCloudUI.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/ending/EndingManager.h"
#include "game/player/Player.h"
#include "game/shell/CanvasManager.h"
#include "game/title/HomeTitleUI.h"
#include "game/world/WorldManager.h"

namespace app {

using nlohmann::json;

namespace {

constexpr double HEADLESS_STEP = 1.0 / 60.0;
// A command is a flat object; anything nested this deep is garbage, and its answer's echo (a recursive
// dump) would run off the stack long before the parser notices.
constexpr int MAX_NESTING = 64;
// The longest stretch one command may play: a whole game day, in frames at 60 a second and in seconds.
// More than that is a typo, and a driver that never answers again hangs whatever talks to it.
constexpr int64_t MAX_FRAMES = 86400 * 60;
constexpr double MAX_WAIT_SECONDS = 86400;
// How much of a bad line or value an error answer echoes.
constexpr size_t ECHO_CHARS = 200;

json Error(std::string message) {
    return json{{"error", std::move(message)}};
}

// A value as JSON text, cut short so that a huge one does not make a huge answer.
std::string Echo(const json& v) {
    // dump() throws on invalid UTF-8 by default; the replace handler keeps an error answer from
    // failing on the very text it reports. The cut below counts bytes and may split a character,
    // which the same handler in Run() then replaces.
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (s.size() > ECHO_CHARS) s = s.substr(0, ECHO_CHARS) + "...";
    return s;
}

// True when the text's arrays and objects nest deeper than `limit`. Brackets inside strings do not
// count; the scan needs no valid JSON, as the parser judges that after it.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character too, so the \" in "a\"[" does not end the string and the
            // bracket after it is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 64th open bracket still passes and the 65th stops the scan.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Stray closers can take the depth below zero. Such text is not valid JSON, and the
            // parser stops at the first of them.
            --depth;
        }
    }
    return false;
}

// The same file, whether or not either exists yet: a screenshot must not land on it by any spelling.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // Compares the files themselves, so links to one file match under different names. It cannot
    // match files that do not exist yet; the canonical paths below cover those by resolving the
    // part that exists and normalising the rest, so "x/../a.db" equals "a.db".
    if (std::filesystem::equivalent(a, b, ec)) return true;
    auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec) return false;
    auto cb = std::filesystem::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// Reads a field that must be a finite number; an error answer otherwise.
bool NumberField(const json& cmd, const char* name, double& out, json& err) {
    auto it = cmd.find(name);
    if (it == cmd.end()) {
        err = Error(std::string("missing \"") + name + "\" (a number)");
        return false;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        err = Error(std::string("\"") + name + "\" must be a number, got " + Echo(*it));
        return false;
    }
    out = it->get<double>();
    return true;
}

// Reads a field that must be a string with at least one character. `out` is written only on
// success, and `err` only on failure, so a caller can return `err` as its answer.
bool StringField(const json& cmd, const char* name, std::string& out, json& err) {
    auto it = cmd.find(name);
    if (it == cmd.end()) {
        err = Error(std::string("missing \"") + name + "\" (a string)");
        return false;
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        err = Error(std::string("\"") + name + "\" must be a non-empty string, got " + Echo(*it));
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Takes the value itself, not the command, since Tap() has already looked up which of its two
// fields is there; `name` only serves the message. The numbers are checked as doubles and then
// narrowed to float.
bool PointField(const json& v, const char* name, engine::Vec2& out, json& err) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
        !std::isfinite(v[0].get<double>()) || !std::isfinite(v[1].get<double>())) {
        err = Error(std::string("\"") + name + "\" must be [x, y] with two numbers, got " + Echo(v));
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

struct KeyName {
    const char* name;
    engine::Key key;
};
// Both Key() and KnownKeys() read this table, so a key added here is accepted and listed in the
// error text at once. Names match exactly, case included: "e" is unknown.
constexpr KeyName KEY_NAMES[] = {
    {"E", engine::Key::E},           {"Space", engine::Key::Space}, {"Enter", engine::Key::Enter},
    {"Escape", engine::Key::Escape}, {"Left", engine::Key::Left},   {"Right", engine::Key::Right},
    {"Up", engine::Key::Up},         {"Down", engine::Key::Down},   {"W", engine::Key::W},
    {"A", engine::Key::A},           {"S", engine::Key::S},         {"D", engine::Key::D},
    {"Tab", engine::Key::Tab},
};

std::string KnownKeys() {
    std::string s;
    for (auto& k : KEY_NAMES) s += (s.empty() ? "" : ", ") + std::string(k.name);
    return s;
}

}  // namespace

// The runtime is held by reference and must outlive the driver; the hooks and store path are moved
// in.
Driver::Driver(engine::Runtime& runtime, DriverDef def) : runtime_(runtime), def_(std::move(def)) {}

// The one place that plays a frame. With a hook set, the hook decides how far the clock moves, so
// callers must read the runtime's time instead of assuming 1/60 s.
void Driver::Step() {
    if (def_.stepFrame)
        def_.stepFrame();
    else
        runtime_.Frame(HEADLESS_STEP, HEADLESS_STEP);
}

// A run without a platform system can never report a quit this way, so loops that test this also
// need an end of their own.
bool Driver::GameQuit() const {
    auto* platform = runtime_.GetSystem<engine::Platform>();
    return platform && platform->quitRequested();
}

// Read when the answer is built, so after stepping it shows the frame and game time reached.
json Driver::Progress() const {
    return json{{"ok", true}, {"frame", runtime_.time().frameCount}, {"time", runtime_.time().time}};
}

json Driver::Execute(std::string_view line) {
    // Must come before parse(): this scan uses a counter, not recursion, and turns deep input away
    // before a value exists that Echo() would have to dump recursively.
    if (NestsDeeperThan(line, MAX_NESTING))
        return Error("a command nests arrays and objects deeper than " + std::to_string(MAX_NESTING) +
                     " levels: " + std::string(line.substr(0, ECHO_CHARS)));
    json cmd = json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
    // A discarded value has no content to echo, so the start of the raw line is quoted instead.
    if (cmd.is_discarded()) return Error("malformed JSON: " + std::string(line.substr(0, ECHO_CHARS)));
    if (!cmd.is_object()) return Error("a command must be a JSON object, got " + Echo(cmd));
    return Dispatch(cmd);
}

// Matches "cmd" exactly and hands the whole command on, so the handlers find their own fields and
// unknown extra ones are ignored. A new command needs a branch here and its name in the list at
// the end.
json Driver::Dispatch(const json& cmd) {
    auto it = cmd.find("cmd");
    if (it == cmd.end()) return Error("missing \"cmd\"");
    if (!it->is_string()) return Error("\"cmd\" must be a string, got " + Echo(*it));
    const std::string& name = it->get_ref<const std::string&>();
    if (name == "frames") return Frames(cmd);
    if (name == "wait") return Wait(cmd);
    if (name == "tap") return Tap(cmd);
    if (name == "press") return Press(cmd);
    if (name == "set") return Set(cmd);
    if (name == "pick") return Pick(cmd);
    if (name == "back") return Back();
    if (name == "joystick") return Joystick(cmd);
    if (name == "key") return Key(cmd);
    if (name == "state") return State();
    if (name == "screenshot") return Screenshot(cmd);
    if (name == "language") return Language(cmd);
    if (name == "cloud") return Cloud();
    if (name == "hold") return Hold(cmd);
    if (name == "reach") return Reach(cmd);
    if (name == "quit") {
        // Only sets the flag; Run() still writes this answer and leaves its loop at the next test.
        quitRead_ = true;
        return json{{"ok", true}};
    }
    return Error("unknown command \"" + name +
                 "\" (known: frames, wait, tap, press, set, pick, back, joystick, key, state, screenshot, "
                 "language, cloud, hold, reach, quit)");
}

// Plays exactly "n" frames unless a quit comes first. 0 plays none, 5184000 is the most accepted,
// and 2.0 is refused because JSON floats are not integers even when whole.
json Driver::Frames(const json& cmd) {
    auto it = cmd.find("n");
    if (it == cmd.end()) return Error("missing \"n\" (a whole number of frames)");
    // An unsigned value past int64's range reads as negative through get<int64_t>: check the sign first.
    if (!it->is_number_integer() ||
        (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(MAX_FRAMES)) || it->get<int64_t>() < 0 ||
        it->get<int64_t>() > MAX_FRAMES)
        return Error("\"n\" must be a whole number of frames from 0 to " + std::to_string(MAX_FRAMES) +
                     " (a day at 60 a second), got " + Echo(*it));
    // A closed window (or the game's own quit) ends the stepping: nobody is left to see the frames.
    for (int64_t i = 0, n = it->get<int64_t>(); i < n && !GameQuit(); ++i) Step();
    // A quit that cuts the stepping short still answers ok; the frame number shows how far it got.
    return Progress();
}

// Steps by the game clock and not by a computed frame count, so it also holds when the stepFrame
// hook moves time unevenly. With 0 seconds the target lies just below the current time and no
// frame runs.
json Driver::Wait(const json& cmd) {
    double seconds = 0;
    json err;
    if (!NumberField(cmd, "seconds", seconds, err)) return err;
    if (seconds < 0 || seconds > MAX_WAIT_SECONDS)
        return Error("\"seconds\" must be from 0 to " + std::to_string(int(MAX_WAIT_SECONDS)) +
                     " (a day), got " + Echo(cmd["seconds"]));
    // Frames until the game clock has moved on by the asked time. The slack keeps 60 steps of 1/60 s
    // at one second though the sum rounds a hair below it.
    const double target = runtime_.time().time + seconds - 1e-9;
    // Counts the frames of this wait that did not move the clock, in a row or not. The 1001st
    // gives up, as a clock that stands still would otherwise keep the loop going for good.
    int stalled = 0;
    while (runtime_.time().time < target && !GameQuit()) {
        double before = runtime_.time().time;
        Step();
        if (runtime_.time().time <= before && ++stalled > 1000)
            return Error("the game clock does not advance");
    }
    return Progress();
}

json Driver::Tap(const json& cmd) {
    auto* input = runtime_.GetSystem<engine::Input>();
    if (!input) return Error("no input in this run");
    auto* render = runtime_.GetSystem<engine::RenderSystem>();
    auto screen = cmd.find("screen");
    auto world = cmd.find("world");
    // The two tests are equal when both fields are missing or both are given, so one comparison
    // refuses either case.
    if ((screen == cmd.end()) == (world == cmd.end()))
        return Error("tap needs one of \"screen\" or \"world\"");
    engine::Vec2 p;
    json err;
    if (screen != cmd.end()) {
        if (!PointField(*screen, "screen", p, err)) return err;
        // The bounds can only be checked with a render system; without one the point is fed as
        // given. The far edges count as inside: x = 800 passes on a screen 800 wide.
        if (render) {
            engine::IntSize s = render->screenSize();
            if (p.x < 0 || p.y < 0 || p.x > float(s.w) || p.y > float(s.h))
                return Error("screen point " + Echo(*screen) + " is outside the " + std::to_string(s.w) +
                             "x" + std::to_string(s.h) + " screen");
        }
    } else {
        engine::Vec2 w;
        if (!PointField(*world, "world", w, err)) return err;
        engine::Camera* cam = render ? render->mainCamera() : nullptr;
        if (!cam) return Error("no active camera to place a world tap");
        // `render` cannot be null here, because the camera came from it. The result is not held to
        // the screen's bounds, unlike a "screen" point.
        p = cam->WorldToScreen(w, render->screenSize());
    }
    // No frame is stepped here. The answer returns the screen point, which tells a caller of a
    // world tap where it landed.
    input->FeedTap(p);
    return json{{"ok", true}, {"screen", {p.x, p.y}}};
}

// Shared gate for Press(), Set() and Pick(). It looks the widget up afresh on each command and
// checks that it exists, is visible and is interactable, in that order, so the error names the
// first obstacle. On success `w` carries the callbacks the caller runs, and `path` is kept for the
// caller's own messages.
bool Driver::UsableWidget(const json& cmd, std::string& path, engine::AutomationWidget& w, json& err) {
    if (!StringField(cmd, "widget", path, err)) return false;
    auto* automation = runtime_.GetSystem<engine::Automation>();
    if (!automation || !automation->findWidget) {
        err = Error("no interface to find widget \"" + path + "\" in");
        return false;
    }
    if (!automation->findWidget(path, w)) {
        err = Error("no widget \"" + path + "\"");
        return false;
    }
    if (!w.visible) {
        err = Error("widget \"" + path + "\" is not visible");
        return false;
    }
    if (!w.interactable) {
        err = Error("widget \"" + path + "\" is not interactable");
        return false;
    }
    return true;
}

json Driver::Press(const json& cmd) {
    std::string path;
    engine::AutomationWidget w;
    json err;
    if (!UsableWidget(cmd, path, w, err)) return err;
    // The gate does not look at the callbacks. A widget may be interactable yet have no press
    // action, and calling an empty std::function would throw.
    if (!w.press) return Error("widget \"" + path + "\" is not interactable");
    w.press();
    return json{{"ok", true}};
}

json Driver::Set(const json& cmd) {
    double value = 0;
    json err;
    // The value is checked first: a bad line changes nothing, whatever the widget.
    if (!NumberField(cmd, "value", value, err)) return err;
    std::string path;
    engine::AutomationWidget w;
    if (!UsableWidget(cmd, path, w, err)) return err;
    if (!w.setValue) return Error("widget \"" + path + "\" is not a slider (set moves a slider)");
    // Formats through JSON, so 0.5 appears in a message as 0.5 and not as std::to_string's
    // 0.500000.
    auto number = [](double v) { return Echo(json(v)); };
    // Both ends are allowed. A value outside is refused and not clamped, so the caller learns that
    // the slider did not move.
    if (value < w.minValue || value > w.maxValue)
        return Error("\"value\" of \"" + path + "\" must be from " + number(w.minValue) + " to " +
                     number(w.maxValue) + ", got " + number(value));
    // Judges the value and not how it was written: 2 and 2.0 both pass, 2.5 does not.
    if (w.wholeNumbers && value != std::floor(value))
        return Error("\"value\" of \"" + path + "\" must be a whole number, got " + number(value));
    w.setValue(float(value));
    json answer = Progress();
    // Echoes the number the command gave, as a double; it is not read back from the slider, which
    // received a float.
    answer["value"] = value;
    return answer;
}

json Driver::Pick(const json& cmd) {
    auto index = cmd.find("index");
    auto text = cmd.find("text");
    // As in Tap(), equality means neither or both were given, and the command must name its entry
    // in just one way.
    if ((index == cmd.end()) == (text == cmd.end()))
        return Error("pick needs one of \"index\" (a position from 0) or \"text\" (an entry's label)");
    std::string label;
    json err;
    // The form of both fields is checked before the widget is looked up; whether the entry exists
    // can only be told afterwards, from the widget's options.
    if (text != cmd.end() && !StringField(cmd, "text", label, err)) return err;
    if (index != cmd.end() && (!index->is_number_integer() || index->get<int64_t>() < 0))
        return Error("\"index\" must be a position from 0, got " + Echo(*index));
    std::string path;
    engine::AutomationWidget w;
    if (!UsableWidget(cmd, path, w, err)) return err;
    if (!w.pick) return Error("widget \"" + path + "\" is not a list (pick chooses a list's entry)");
    int chosen = -1;
    if (index != cmd.end()) {
        // Compares in the number's own signedness and before the narrowing to int below. In a list
        // of 3, index 2 passes and 3 fails; 4294967296 fails here too, where a cast to int first
        // would have made it 0.
        if (index->is_number_unsigned() ? index->get<uint64_t>() >= w.options.size()
                                        : index->get<int64_t>() >= int64_t(w.options.size()))
            return Error("\"" + path + "\" has " + std::to_string(w.options.size()) + " entries (0 to " +
                         std::to_string(int64_t(w.options.size()) - 1) + "), got " + Echo(*index));
        chosen = int(index->get<int64_t>());
    } else {
        // The label must match whole and exactly. If several entries share it, the first is taken;
        // a later one can only be reached by "index".
        auto at = std::find(w.options.begin(), w.options.end(), label);
        if (at == w.options.end()) {
            std::string known;
            // Labels are echoed as quoted JSON, so an entry that holds a comma or is empty can
            // still be told apart in the list.
            for (const std::string& o : w.options) known += (known.empty() ? "" : ", ") + Echo(json(o));
            return Error("\"" + path + "\" has no entry " + Echo(json(label)) + " (entries: " + known + ")");
        }
        chosen = int(at - w.options.begin());
    }
    // `chosen` lies within the options on both paths, which the lookup of the label below relies
    // on.
    w.pick(chosen);
    json answer = Progress();
    answer["index"] = chosen;
    answer["text"] = w.options[size_t(chosen)];
    return answer;
}

json Driver::Back() {
    auto* input = runtime_.GetSystem<engine::Input>();
    if (!input) return Error("no input in this run");
    input->FeedBack();
    return json{{"ok", true}};
}

json Driver::Joystick(const json& cmd) {
    auto* input = runtime_.GetSystem<engine::Input>();
    if (!input) return Error("no input in this run");
    double x = 0, y = 0;
    json err;
    // The || stops at the first bad field, so `err` describes x when both are wrong.
    if (!NumberField(cmd, "x", x, err) || !NumberField(cmd, "y", y, err)) return err;
    // Each axis is bounded on its own, so [1, 1] passes although its length is about 1.41. The
    // vector is fed on unscaled.
    if (std::abs(x) > 1 || std::abs(y) > 1) return Error("joystick x and y must each lie in [-1, 1]");
    input->FeedStick({float(x), float(y)});
    return json{{"ok", true}};
}

json Driver::Key(const json& cmd) {
    auto* input = runtime_.GetSystem<engine::Input>();
    if (!input) return Error("no input in this run");
    std::string name;
    json err;
    if (!StringField(cmd, "name", name, err)) return err;
    for (auto& k : KEY_NAMES) {
        if (name != k.name) continue;
        input->FeedKeyStroke(k.key);
        if (k.key == engine::Key::Escape) input->FeedBack();  // as the keyboard's Escape does
        return json{{"ok", true}};
    }
    return Error("unknown key \"" + name + "\" (known: " + KnownKeys() + ")");
}

json Driver::State() {
    auto* automation = runtime_.GetSystem<engine::Automation>();
    // Starts from the automation system's own report, or an empty object without one, then adds
    // the clock and scene. Those three keys are set last and replace any of the same name. The
    // answer carries no "ok" key from here.
    json s = automation ? automation->State() : json::object();
    s["frame"] = runtime_.time().frameCount;
    s["time"] = runtime_.time().time;
    s["scene"] = runtime_.sceneNumber();
    return s;
}

json Driver::Screenshot(const json& cmd) {
    std::string path;
    json err;
    if (!StringField(cmd, "path", path, err)) return err;
    // The C file functions below would cut the path at its first NUL and write somewhere else.
    if (path.find('\0') != std::string::npos)
        return Error("\"path\" must not hold a NUL byte, got " + Echo(path));
    // An empty or in-memory store has no file to protect, and an empty path plus "-wal" would
    // block an unrelated file of that name.
    if (!def_.storePath.empty() && def_.storePath != ":memory:") {
        // The empty suffix is the store itself; the others are the files SQLite keeps beside a
        // database. A store "prefs.db" thus also guards "prefs.db-wal", "prefs.db-shm" and
        // "prefs.db-journal".
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            if (SameFile(path, def_.storePath + suffix))
                return Error("\"path\" " + Echo(path) + " is the game's store (" + def_.storePath + suffix +
                             "): a screenshot never overwrites it");
        }
    }
    std::string why;
    bool ok = def_.screenshot ? def_.screenshot(path, &why) : SaveScreenshot(runtime_, path, &why);
    // A writer may fail without giving a reason; the answer then still names the path.
    if (!ok) return Error(why.empty() ? "cannot write " + path : why);
    return json{{"ok", true}, {"path", path}};
}

// The cloud window, as the title's cloud button opens it once the age check is passed.
json Driver::Cloud() {
    game::CanvasManager* shell = game::CanvasManager::instance;
    // Both the canvas manager and its window are tested, since either may be absent in a run.
    if (!shell || !shell->saveCloudUI) return Error("no cloud window in this run");
    shell->saveCloudUI->Show();
    return Progress();
}

json Driver::Language(const json& cmd) {
    // The seven languages the game ships texts for, by their ISO 639 codes.
    static constexpr const char* SHIPPED[] = {"ko", "en", "ja", "es", "pt", "ru", "fr"};
    std::string code;
    json err;
    if (!StringField(cmd, "code", code, err)) return err;
    // Japanese's text file is jp.json, so "jp" is what a reader of the data folder tries first.
    if (code == "jp") code = "ja";
    if (std::find(std::begin(SHIPPED), std::end(SHIPPED), code) == std::end(SHIPPED))
        return Error("unknown language \"" + code + "\" (known: ko, en, ja (or jp), es, pt, ru, fr)");
    auto* texts = game::LocalizationManager::instance;
    if (!texts) return Error("no texts to change the language of in this run");
    // What the settings window does: store the choice, then load its file, which re-texts every window.
    game::SecureStore::SetNonSecInt(game::SecureStore::Keys::INT_LANGUAGE,
                                    game::LocalizationManager::LanguageCodeFor(code));
    game::SecureStore::Save();
    texts->ReloadLocalizedFile();
    // Readiness is tested before the first step, so texts that are ready at once cost no frames.
    // Otherwise it plays up to 600 frames, 10 seconds at 1/60 s each, and stops early on a load
    // error or a quit.
    for (int i = 0; i < 600 && !texts->IsReady() && texts->loadError().empty() && !GameQuit(); ++i) Step();
    if (!texts->IsReady())
        return Error(texts->loadError().empty() ? "the " + code + " texts did not load" : texts->loadError());
    return Progress();
}

json Driver::Hold(const json& cmd) {
    auto it = cmd.find("item");
    // A missing "item" is an error while null is a command, so a misspelt field cannot empty the
    // mouth by accident.
    if (it == cmd.end()) return Error("missing \"item\" (an item id, or null for an empty mouth)");
    if (!it->is_null() && !(it->is_string() && !it->get_ref<const std::string&>().empty()))
        return Error("\"item\" must be an item id or null, got " + Echo(*it));
    // The world manager may be missing, or have no player; both end in the same answer.
    game::Player* cat = game::WorldManager::instance ? game::WorldManager::instance->Player() : nullptr;
    if (!cat) return Error("no cat in this run to hold anything");
    if (it->is_null()) {
        // Emptying the mouth needs no item tables, so it is done before they are asked for.
        cat->SetItemId(std::nullopt);
        return Progress();
    }
    const std::string& id = it->get_ref<const std::string&>();
    const game::GameData* data = game::GameData::instance;
    // The id may come from either table; it is refused only if both lack it or no game data is
    // loaded.
    if (!data || (!data->ItemDic().ContainsKey(id) && !data->SpecialItemDic().ContainsKey(id)))
        return Error("no item \"" + id + "\" in the item or special item tables");
    cat->SetItemId(id);
    return Progress();
}

json Driver::Reach(const json& cmd) {
    auto it = cmd.find("ending");
    if (it == cmd.end() || !it->is_string()) return Error("\"ending\" must be an ending id");
    const std::string& id = it->get_ref<const std::string&>();
    game::EndingManager* endings = game::EndingManager::instance;
    if (!endings) return Error("no ending manager in this run yet");
    // Checked before the list is touched, so an id without a table entry is never added or saved.
    if (!game::GameData::instance || !game::GameData::instance->EndingDic().ContainsKey(id))
        return Error("no ending \"" + id + "\" in the ending table");
    // A reference to the manager's own list, so an id added here is in place when the manager's
    // Save() runs below.
    std::vector<std::string>& reached = endings->clearEndingList;
    // An ending already reached is not added twice, but the save and the title's refresh still
    // run, so repeating the command answers ok.
    if (std::find(reached.begin(), reached.end(), id) == reached.end()) reached.push_back(id);
    if (engine::StoreStatus status = endings->Save(); !status.ok())
        return Error("the reached endings could not be stored: " + status.error);
    // The title on show reads the reached endings again, as after a download.
    if (game::CanvasManager* shell = game::CanvasManager::instance; shell && shell->homeTitleUI)
        shell->homeTitleUI->RefreshHiddenStory();
    return Progress();
}

void Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // The two quit tests come before getline(), so after a quit the loop ends without waiting for
    // another line from the pipe.
    while (!quitRead_ && !GameQuit() && std::getline(in, line)) {
        // Lines ending in CR LF keep their CR after getline(); dropping it lets a line with
        // nothing else count as blank below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line gets no answer at all, so a caller that pairs answers with lines must not
        // count it.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // Replace, not throw, on text that is not UTF-8: the answer echoes part of a bad line.
        out << Execute(line).dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    }
}

}  // namespace app
