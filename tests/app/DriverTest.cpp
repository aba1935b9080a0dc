/*
 * Sends JSON command lines to the driver and checks both the answer and what really happened in
 * the runtime: frames counted, input received, widget handlers called, files offered to the
 * screenshot writer. Commands go in one at a time through Execute, or as a stream through Run,
 * which writes one answer line per command. Input commands only queue something, so a frame has to
 * run before the input system shows it. Refused commands must leave frames, input, widgets and
 * files as they were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Driver.h"
#include "app/EngineSetup.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"

using nlohmann::json;

namespace {

// Member order matters here: the runtime is built first because the set-up and the driver both
// take it, and it is destroyed last.
struct DriverFixture : ::testing::Test {
    engine::Runtime rt;
    app::EngineParts parts = app::SetUpEngine(rt, {});
    app::Driver driver{rt};

    json Do(const std::string& line) { return driver.Execute(line); }
    // The contains check has to come before the lookup, because operator[] on a const json must
    // not be given a key that is missing.
    static bool IsError(const json& j) {
        return j.is_object() && j.contains("error") && j["error"].is_string();
    }
};

}  // namespace

TEST_F(DriverFixture, EveryBadLineAnswersAnErrorAndChangesNothing) {
    const char* bad[] = {
        "{",  // malformed JSON
        "not json at all",
        "[1,2]",  // not an object
        "42",
        "{}",                              // no cmd
        R"({"cmd": 3})",                   // cmd of the wrong type
        R"({"cmd": "fly"})",               // unknown command
        R"({"cmd": "frames"})",            // missing field
        R"({"cmd": "frames", "n": "3"})",  // wrong type
        R"({"cmd": "frames", "n": -1})",
        R"({"cmd": "frames", "n": 1.5})",
        R"({"cmd": "frames", "n": 9223372036854775807})",   // would never end
        R"({"cmd": "frames", "n": 18446744073709551615})",  // reads as -1 through int64
        R"({"cmd": "frames", "n": 5184001})",               // a frame past a day
        R"({"cmd": "wait"})",
        R"({"cmd": "wait", "seconds": -0.5})",
        R"({"cmd": "wait", "seconds": true})",
        R"({"cmd": "wait", "seconds": 1e300})",
        R"({"cmd": "wait", "seconds": 86400.5})",
        R"({"cmd": "tap"})",
        R"({"cmd": "tap", "screen": [1]})",
        R"({"cmd": "tap", "screen": ["a", 2]})",
        R"({"cmd": "tap", "screen": [1, 2], "world": [0, 0]})",
        R"({"cmd": "tap", "screen": [5000, 10]})",  // off the 1920x1080 screen
        R"({"cmd": "tap", "world": [0, 0]})",       // no camera in this scene
        R"({"cmd": "press"})",
        R"({"cmd": "press", "widget": 7})",
        R"({"cmd": "press", "widget": "homeTitleUI/startGameButton"})",  // no interface at all
        R"({"cmd": "joystick", "x": 0.5})",
        R"({"cmd": "joystick", "x": 2, "y": 0})",
        R"({"cmd": "key"})",
        R"({"cmd": "key", "name": "Q"})",
        R"({"cmd": "screenshot"})",
        R"({"cmd": "cloud"})",  // no cloud window: the shell was never built
        R"({"cmd": "screenshot", "path": ""})",
        R"({"cmd": "language"})",
        R"({"cmd": "language", "code": "de"})",  // no texts shipped for it
        R"({"cmd": "language", "code": "ko"})",  // no texts loaded in this run
        R"({"cmd": "hold"})",
        R"({"cmd": "hold", "item": 3})",
        R"({"cmd": "hold", "item": "FISH"})",  // no cat in this run
    };
    // Nested past any command's need: the answer's echo once dumped it recursively off the stack.
    const std::string deep[] = {
        std::string(100000, '['),
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"cmd":"frames","n":)" + std::string(100000, '{') + "}",
    };
    // Collects every refused line, so that the same input can be replayed through Run after it has
    // gone through Execute.
    std::string script;
    for (const std::string& line : deep) {
        json answer = Do(line);
        EXPECT_TRUE(IsError(answer)) << answer.dump().substr(0, 200);
        EXPECT_LT(answer.dump().size(), 1000u);  // echoes a part of the line, not all of it
        script += line + "\n";
    }
    for (const char* line : bad) {
        json answer = Do(line);
        EXPECT_TRUE(IsError(answer)) << line << " -> " << answer.dump();
        script += std::string(line) + "\n";
    }
    // A zero count shows that the refused "frames" and "wait" lines did not run part of their
    // amount before failing.
    EXPECT_EQ(rt.time().frameCount, 0u);
    // Fed input becomes visible only when a frame runs, so the checks below would prove nothing
    // without this one. It is also frame 1 in the sum at the end of the test.
    rt.Frame(1.0 / 60);  // nothing was fed to input either
    EXPECT_FALSE(parts.input->pointerPressed());
    EXPECT_EQ(parts.input->axes(), engine::Vec2(0, 0));

    // Through the stream: one answer per non-blank line, and the driver reads on after errors.
    script += "\n   \n{\"cmd\":\"frames\",\"n\":2}\n";
    std::istringstream in(script);
    std::ostringstream out;
    driver.Run(in, out);
    std::istringstream answers(out.str());
    std::string line;
    size_t count = 0;
    json last;
    // json::parse throws on anything malformed, so each answer has to be one complete document on
    // a single line. An answer broken over two lines would fail here.
    while (std::getline(answers, line)) {
        ++count;
        last = json::parse(line);
    }
    // The empty line and the line of spaces get no answer, so the count is the deep lines, the bad
    // lines and the one good command.
    EXPECT_EQ(count, std::size(deep) + std::size(bad) + 1);
    // One frame was run by hand and the last command ran two, so 3 also shows that the replayed
    // errors added none.
    EXPECT_EQ(last["frame"], 3);
}

TEST_F(DriverFixture, ErrorMessagesNameWhatIsWrong) {
    // Each check looks for the offending word or field, not the full sentence, so the wording can
    // change as long as the culprit is still named.
    EXPECT_NE(Do(R"({"cmd":"fly"})")["error"].get<std::string>().find("fly"), std::string::npos);
    EXPECT_NE(Do(R"({"cmd":"frames","n":"x"})")["error"].get<std::string>().find("\"n\""), std::string::npos);
    EXPECT_NE(Do(R"({"cmd":"key","name":"Q"})")["error"].get<std::string>().find("Q"), std::string::npos);
    EXPECT_NE(Do(R"({"cmd":"language","code":"de"})")["error"].get<std::string>().find("de"),
              std::string::npos);
    // Bounds name the range that is allowed.
    EXPECT_NE(
        Do(R"({"cmd":"frames","n":9223372036854775807})")["error"].get<std::string>().find("0 to 5184000"),
        std::string::npos);
    // Both limits describe the same day: 86400 seconds at 60 frames a second are 5184000 frames.
    EXPECT_NE(Do(R"({"cmd":"wait","seconds":1e300})")["error"].get<std::string>().find("0 to 86400"),
              std::string::npos);
    // 65 nested arrays are one level above the limit, and the answer has to name that limit.
    EXPECT_NE(Do(std::string(65, '[') + std::string(65, ']'))["error"].get<std::string>().find("64"),
              std::string::npos);
    // Brackets inside strings are text, and 64 levels are still a command (whose error is its own).
    EXPECT_EQ(Do(R"({"cmd":"frames","n":1,"note":")" + std::string(100, '[') + "\"}")["frame"], 1);
    // The object itself is the first level, so 63 arrays inside it make exactly 64. The complaint
    // is then about "item" having the wrong type, which shows that the depth check let the line
    // through.
    std::string atLimit = R"({"cmd":"hold","item":)" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_NE(Do(atLimit)["error"].get<std::string>().find("\"item\""), std::string::npos);
}

TEST_F(DriverFixture, FramesAndWaitAdvanceFrameAndTimeExactly) {
    json a = Do(R"({"cmd":"frames","n":3})");
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["frame"], 3);
    EXPECT_NEAR(a["time"].get<double>(), 3.0 / 60, 1e-9);

    // One second is 60 frames on top of the 3 already run, which gives frame 63 and a time of 1.05
    // seconds.
    json b = Do(R"({"cmd":"wait","seconds":1})");
    EXPECT_EQ(b["frame"], 63);
    EXPECT_NEAR(b["time"].get<double>(), 63.0 / 60, 1e-9);

    json c = Do(R"({"cmd":"wait","seconds":0.01})");  // less than a frame still runs one
    EXPECT_EQ(c["frame"], 64);
    // Zero is a valid amount, not an error, and runs nothing. That sets it apart from 0.01
    // seconds, which is 0.6 of a frame and was rounded up to a whole one.
    EXPECT_EQ(Do(R"({"cmd":"wait","seconds":0})")["frame"], 64);
    EXPECT_EQ(Do(R"({"cmd":"frames","n":0})")["frame"], 64);
    EXPECT_DOUBLE_EQ(rt.time().realtime, rt.time().time);  // headless real time moves with game time
}

TEST_F(DriverFixture, StateHasFrameTimeSceneAndTheSubsystemsMembers) {
    parts.automation->SetStateMember("world", [] { return json{{"day", 2}}; });
    parts.automation->SetStateMember("frame", [] { return json("not mine"); });  // the driver's own wins
    // Six frames of 1/60 second make the 0.1 expected below. The number 6 under "frame" also shows
    // that the text registered under that name was not used.
    Do(R"({"cmd":"frames","n":6})");
    json s = Do(R"({"cmd":"state"})");
    EXPECT_EQ(s["frame"], 6);
    EXPECT_NEAR(s["time"].get<double>(), 0.1, 1e-9);
    EXPECT_EQ(s["scene"], rt.sceneNumber());
    EXPECT_EQ(s["world"]["day"], 2);
}

TEST_F(DriverFixture, PressActsOnlyOnVisibleInteractableWidgets) {
    int presses = 0;
    // Stands in for the interface's lookup. The two flags are visible and interactable in that
    // order, followed by the action, and returning false means that no widget has that path.
    parts.automation->findWidget = [&](std::string_view path, engine::AutomationWidget& w) {
        if (path == "titleUI/start")
            w = {true, true, [&] { ++presses; }};
        else if (path == "titleUI/hidden")
            w = {false, true, [&] { ++presses; }};
        else if (path == "titleUI/locked")
            w = {true, false, [&] { ++presses; }};
        else
            return false;
        return true;
    };
    EXPECT_TRUE(IsError(Do(R"({"cmd":"press","widget":"titleUI/nothing"})")));
    EXPECT_TRUE(IsError(Do(R"({"cmd":"press","widget":"titleUI/hidden"})")));
    EXPECT_TRUE(IsError(Do(R"({"cmd":"press","widget":"titleUI/locked"})")));
    // The hidden and the locked widget both carry a working action, so a count of zero means that
    // the driver looked at the flags before pressing.
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Do(R"({"cmd":"press","widget":"titleUI/start"})")["ok"], true);
    EXPECT_EQ(presses, 1);
}

// A settings-like window of the real interface: a stepped slider, a gauge and a list.
TEST_F(DriverFixture, SetMovesSlidersAndPickChoosesListEntriesThroughTheirHandlers) {
    using namespace engine::ui;
    Canvas* canvas = CreateCanvas(rt);
    const Theme theme = Theme::Plain();
    UiBuilder window = UiBuilder(canvas->gameObject(), theme).Panel("settingUI").Size(1200, 800);
    auto* size = window.Slider("textSizeSlider", 0, 2, 0).Pos(0, 200).Size(600, 60).Get<Slider>();
    // Turns the slider into one with the stops 0, 1 and 2. This is why 1.5 is refused further down
    // although it lies inside the range.
    size->wholeNumbers = true;
    auto* gauge = window.Slider("lifeSlider", 0, 1, 0.5f).Pos(0, 0).Size(600, 60).Get<Slider>();
    // A slider that cannot be dragged counts as not interactable, so "set" must refuse it even for
    // a value within its range.
    gauge->draggable = false;
    auto* list =
        window.Dropdown("languagerDropdown", {"한국어", "English", "日本語"}, 1).Pos(0, -200).Get<Dropdown>();
    canvas->RegisterWindow("settingUI", window.object());
    // Both lists record handler calls, not widget values. They are compared as a whole, so a
    // missing, repeated or unwanted call shows up as a different list.
    std::vector<float> moved;
    std::vector<int> chosen;
    size->onValueChanged.AddListener([&](float v) { moved.push_back(v); });
    list->onValueChanged.AddListener([&](int i) { chosen.push_back(i); });
    Do(R"({"cmd":"frames","n":1})");

    json set = Do(R"({"cmd":"set","widget":"settingUI/textSizeSlider","value":2})");
    EXPECT_EQ(set["ok"], true) << set.dump();
    EXPECT_EQ(set["value"], 2);
    EXPECT_EQ(moved, std::vector<float>{2});
    // The pick by index is checked through the text in its answer and the pick by text through its
    // index, so each answer has to describe the entry that was really found.
    json byIndex = Do(R"({"cmd":"pick","widget":"settingUI/languagerDropdown","index":2})");
    EXPECT_EQ(byIndex["text"], "日本語") << byIndex.dump();
    json byText = Do(R"({"cmd":"pick","widget":"settingUI/languagerDropdown","text":"한국어"})");
    EXPECT_EQ(byText["index"], 0) << byText.dump();
    // The list starts on entry 1, so picking 2 and then 0 changes the choice both times and the
    // handler runs twice.
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    // The state nests by window name and then widget name, the same two parts that make up a
    // widget path in the commands.
    EXPECT_EQ(Do(R"({"cmd":"state"})")["windows"]["settingUI"]["languagerDropdown"]["options"][2], "日本語");

    // Each refusal names what is wrong and moves nothing.
    const struct {
        const char* line;
        // A fragment the error has to contain, so that a line refused for some other reason than
        // the intended one still fails the test.
        const char* named;
    } refused[] = {
        {R"({"cmd":"set","widget":"settingUI/textSizeSlider"})", "\"value\""},
        {R"({"cmd":"set","widget":"settingUI/textSizeSlider","value":"2"})", "\"value\""},
        {R"({"cmd":"set","widget":"settingUI/textSizeSlider","value":3})", "0 to 2"},
        {R"({"cmd":"set","widget":"settingUI/textSizeSlider","value":-1})", "0 to 2"},
        {R"({"cmd":"set","widget":"settingUI/textSizeSlider","value":1.5})", "whole"},
        {R"({"cmd":"set","widget":"settingUI/lifeSlider","value":1})", "not interactable"},
        {R"({"cmd":"set","widget":"settingUI/languagerDropdown","value":1})", "not a slider"},
        {R"({"cmd":"set","widget":"settingUI/nothing","value":1})", "no widget"},
        {R"({"cmd":"pick","widget":"settingUI/languagerDropdown"})", "\"index\""},
        {R"({"cmd":"pick","widget":"settingUI/languagerDropdown","index":0,"text":"English"})", "one of"},
        {R"({"cmd":"pick","widget":"settingUI/languagerDropdown","index":3})", "3 entries"},
        {R"({"cmd":"pick","widget":"settingUI/languagerDropdown","index":-1})", "\"index\""},
        {R"({"cmd":"pick","widget":"settingUI/languagerDropdown","index":1.0})", "\"index\""},
        {R"({"cmd":"pick","widget":"settingUI/languagerDropdown","text":"Deutsch"})", "English"},
        {R"({"cmd":"pick","widget":"settingUI/textSizeSlider","index":0})", "not a list"},
    };
    // Two cases are easy to misread. An index of 1.0 is refused because it is written as a float,
    // even though its value is whole. The answer to the unknown text "Deutsch" has to mention
    // "English", an entry that does exist.
    for (const auto& r : refused) {
        json answer = Do(r.line);
        // Stops the test here, because reading "error" as a string below would throw if the
        // command had been accepted.
        ASSERT_TRUE(IsError(answer)) << r.line << " -> " << answer.dump();
        EXPECT_NE(answer["error"].get<std::string>().find(r.named), std::string::npos)
            << r.line << " -> " << answer.dump();
    }
    // The value 0 sent next is in range and the slider accepted a value earlier, so the hidden
    // window is the one thing left to refuse it for.
    window.object()->SetActive(false);
    EXPECT_NE(
        Do(R"({"cmd":"set","widget":"settingUI/textSizeSlider","value":0})")["error"].get<std::string>().find(
            "not visible"),
        std::string::npos);
    // Still the single 2 from the accepted command, so neither the refusals in the loop nor the
    // one on the hidden window reached a handler.
    EXPECT_EQ(moved, std::vector<float>{2});
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
}

TEST_F(DriverFixture, TapsKeysStickAndBackReachInput) {
    // A single tap command is spread over two frames: the press shows in the first and the release
    // in the second. Code that reacts to the release needs both frames to run.
    Do(R"({"cmd":"tap","screen":[100,200]})");
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(parts.input->pointerPressed());
    EXPECT_EQ(parts.input->pointerPosition(), engine::Vec2(100, 200));
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(parts.input->pointerReleased());

    Do(R"({"cmd":"key","name":"E"})");
    Do(R"({"cmd":"joystick","x":0.5,"y":-0.5})");
    // The key and the stick were queued by separate commands and arrive together in this one
    // frame.
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(parts.input->interactPressed());
    EXPECT_EQ(parts.input->axes(), engine::Vec2(0.5f, -0.5f));
    rt.Frame(1.0 / 60);
    EXPECT_EQ(parts.input->axes(), engine::Vec2(0.5f, -0.5f));  // the stick holds until changed

    Do(R"({"cmd":"back"})");
    // Unlike the tap, one frame is enough to see the release. The Escape key below has to end in
    // the same signal as the "back" command.
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(parts.input->backReleased());
    Do(R"({"cmd":"key","name":"Escape"})");
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(parts.input->backReleased());
}

TEST_F(DriverFixture, WorldTapGoesThroughTheMainCamera) {
    auto* cam = rt.CreateObject("cam")->AddComponent<engine::Camera>();
    cam->gameObject()->SetPosition({2, 1, 0});
    json a = Do(R"({"cmd":"tap","world":[3,1]})");
    ASSERT_EQ(a["ok"], true) << a.dump();
    // The camera's own conversion is compared first and fixed numbers after it, so a mistake
    // shared by camera and driver would still be noticed. The camera at (2, 1) sits at pixel (960,
    // 540), and the point (3, 1) lands 100 pixels to the right at the same height.
    engine::Vec2 expected = cam->WorldToScreen({3, 1}, parts.render->screenSize());
    EXPECT_NEAR(a["screen"][0].get<double>(), expected.x, 1e-3);
    EXPECT_NEAR(a["screen"][0].get<double>(), 960 + 100, 1e-3);  // one unit right of centre at 1080p
    EXPECT_NEAR(a["screen"][1].get<double>(), 540, 1e-3);
}

TEST_F(DriverFixture, QuitEndsTheRunAndLaterLinesAreNotRead) {
    std::istringstream in("{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"frames\",\"n\":5}\n");
    std::ostringstream out;
    driver.Run(in, out);
    EXPECT_TRUE(driver.quitRead());
    // One frame, not six: the command after "quit" was left unread. The two newlines counted below
    // are the answers to "frames" and to "quit" itself.
    EXPECT_EQ(rt.time().frameCount, 1u);
    const std::string answers = out.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 2);
}

TEST_F(DriverFixture, TheGamesOwnQuitEndsLongFramesAndWaits) {
    struct Quitter : engine::Behaviour {
        int updates = 0;
        void Update() override {
            // Asks the platform to quit during the third update, in the middle of a long command
            // and not between two of them.
            if (++updates == 3) runtime().GetSystem<engine::Platform>()->Quit();
        }
    };
    rt.CreateObject("quitter")->AddComponent<Quitter>();
    // The command asks for 100000 frames but ends after the one in which the quit came, and still
    // answers with the frame reached. The hour of waiting after it would be 216000 frames and adds
    // none.
    EXPECT_EQ(Do(R"({"cmd":"frames","n":100000})")["frame"], 3);
    EXPECT_EQ(Do(R"({"cmd":"wait","seconds":3600})")["frame"], 3);
    std::istringstream in("{\"cmd\":\"state\"}\n");
    std::ostringstream out;
    // Execute still answered after the quit, as the wait above shows, whereas Run has to check for
    // it before it takes its first line.
    driver.Run(in, out);
    EXPECT_EQ(out.str(), "");  // nothing more is read once the game has quit
}

TEST(Driver, ScreenshotAnswersWhatTheWriterSays) {
    engine::Runtime rt;
    app::SetUpEngine(rt, {});
    std::vector<std::string> written;
    app::DriverDef def;
    // Replaces the real writer. It records a path only when it reports success, and its error text
    // has to come back unchanged in the answer.
    def.screenshot = [&](const std::string& path, std::string* error) {
        if (path == "/readonly/x.png") {
            *error = path + ": cannot write";
            return false;
        }
        written.push_back(path);
        return true;
    };
    app::Driver d(rt, def);
    EXPECT_EQ(d.Execute(R"({"cmd":"screenshot","path":"a.png"})")["path"], "a.png");
    json bad = d.Execute(R"({"cmd":"screenshot","path":"/readonly/x.png"})");
    EXPECT_EQ(bad["error"], "/readonly/x.png: cannot write");
    EXPECT_EQ(written, std::vector<std::string>{"a.png"});
}

TEST(Driver, ScreenshotNeverWritesOverTheStore) {
    namespace fs = std::filesystem;
    // The process id in the name keeps two test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("alleypaw_driver_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    const std::string store = (dir / "save.sqlite").string();
    { std::ofstream(store) << "the store"; }
    // Gives the store a second name that looks like an ordinary picture, which comparing path
    // texts alone would not catch.
    fs::create_symlink(store, dir / "link.png");
    engine::Runtime rt;
    app::SetUpEngine(rt, {});
    // Has to stay empty through all the refusals: the path must be turned down before the writer
    // is called, not after.
    std::vector<std::string> written;
    app::DriverDef def;
    def.storePath = store;
    def.screenshot = [&](const std::string& path, std::string*) {
        written.push_back(path);
        return true;
    };
    app::Driver d(rt, def);
    // The store by every spelling, and its siblings whether or not SQLite made them yet.
    for (const std::string& path :
         {store, (dir / "sub" / ".." / "save.sqlite").string(), (dir / "link.png").string(), store + "-wal",
          store + "-shm", store + "-journal"}) {
        json answer = d.Execute(json{{"cmd", "screenshot"}, {"path", path}}.dump());
        // value() gives an empty string when there is no error, so an accepted path fails the
        // check instead of throwing.
        EXPECT_NE(answer.value("error", "").find("store"), std::string::npos)
            << path << " -> " << answer.dump();
    }
    // C's file functions would stop at the NUL and write "save.sqlite" itself.
    json nul = d.Execute(json{{"cmd", "screenshot"}, {"path", store + std::string(1, '\0') + ".png"}}.dump());
    EXPECT_NE(nul.value("error", "").find("NUL"), std::string::npos) << nul.dump();
    EXPECT_TRUE(written.empty());
    // This name starts with the store's full path but is a different file, so the guard must not
    // refuse everything that shares the prefix.
    EXPECT_EQ(d.Execute(json{{"cmd", "screenshot"}, {"path", store + ".png"}}.dump())["ok"], true);
    fs::remove_all(dir);
}

TEST(Driver, ScreenshotReportsAWriteThatFailed) {
    engine::Runtime rt;
    app::EngineSetupDef setup;
    setup.size = {64, 48};
    app::SetUpEngine(rt, std::move(setup));
    // No screenshot function is passed, so the driver's own writer runs here, unlike in the two
    // tests above.
    app::Driver d(rt);
    // A full disk fails at the flush, past every write call: once that answered ok.
    json full = d.Execute(R"({"cmd":"screenshot","path":"/dev/full"})");
    // On Linux /dev/full can be opened, but data written to it fails with "no space left", so the
    // fault shows up only after the opening went well.
    EXPECT_NE(full.value("error", "").find("/dev/full"), std::string::npos) << full.dump();
    json missing = d.Execute(R"({"cmd":"screenshot","path":"/no/such/folder/x.png"})");
    EXPECT_NE(missing.value("error", "").find("/no/such/folder/x.png"), std::string::npos) << missing.dump();
}
