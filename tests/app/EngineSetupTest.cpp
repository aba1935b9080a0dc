/*
 * Checks what one call to SetUpEngine leaves behind: services that can be reached from the
 * returned parts and from the runtime by type, an interface wired to input and automation, and a
 * preference store chosen from the given paths. Faults in files do not stop the set-up; they are
 * collected as texts in the parts while the other services keep working.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/EngineSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, named after the process and the running test. Leftovers are
// cleared before it is created, and it is deleted at the end, so it should be declared before
// anything that keeps files open inside it.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() / ("alleypaw-setup-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

}  // namespace

TEST(EngineSetup, EveryServiceIsThereAndFoundByItsType) {
    engine::Runtime rt;
    app::EngineSetupDef def;
    def.dataPath = ALLEYPAW_DATA_DIR;
    app::EngineParts parts = app::SetUpEngine(rt, std::move(def));
    // The message after << is evaluated only when the check fails, and then the list has a first
    // entry to read.
    EXPECT_TRUE(parts.errors.empty()) << parts.errors.front();

    EXPECT_EQ(parts.physics, rt.GetSystem<engine::PhysicsWorld>());
    EXPECT_EQ(parts.audio, rt.GetSystem<engine::AudioSystem>());
    EXPECT_EQ(parts.ui, rt.GetSystem<engine::ui::UiSystem>());
    ASSERT_NE(parts.audio, nullptr);
    EXPECT_STREQ(parts.audio->backendName(), "silent");
    EXPECT_NE(parts.audio->FindClip("button"), nullptr);  // <data>/sound/button.ogg, by file name
    ASSERT_NE(parts.store, nullptr);
    EXPECT_TRUE(parts.store->Keys().empty());  // no paths at all: a throw-away store

    // A collider added after set-up joins the world without any further wiring.
    auto* wall = rt.CreateObject("wall")->AddComponent<engine::BoxCollider>();
    // No frame is run in between, so the collider must be known to the physics world as soon as it
    // is added. Both sit at the origin.
    EXPECT_EQ(wall, parts.physics->OverlapPoint({0, 0}));
}

TEST(EngineSetup, InterfaceAnswersInputAndTheDriver) {
    engine::Runtime rt;
    app::EngineParts parts = app::SetUpEngine(rt, {});
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(rt);
    const engine::ui::Theme theme = engine::ui::Theme::Plain();  // the builders keep a pointer to it
    auto window = engine::ui::Build(canvas->gameObject(), theme).Empty("homeTitleUI").Stretch();
    int clicks = 0;
    window.Button("startGameButton", "Start").OnClick([&] { ++clicks; });
    canvas->RegisterWindow("homeTitleUI", window.object());
    rt.Frame(1.0 / 60);

    engine::AutomationWidget w;
    // The hook is tested before it is called because it counts as unset until something provides
    // it.
    ASSERT_TRUE(parts.automation->findWidget &&
                parts.automation->findWidget("homeTitleUI/startGameButton", w));
    w.press();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(parts.automation->State().contains("windows"));

    // A fed position is taken over by the next frame, so each move needs its own Frame before the
    // question is asked.
    parts.input->FeedPointerMove({960, 540});  // the button sits in the middle of the screen
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(parts.input->IsPointerOverWidget());
    parts.input->FeedPointerMove({10, 10});
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(parts.input->IsPointerOverWidget());
}

TEST(EngineSetup, StorePathChoosesTheStore) {
    // An explicit path wins over the preference folder. Without one the file goes into that
    // folder, with a slash added where it is missing, so "/prefs/" and "/prefs" give the same
    // result. With neither, the store stays in memory.
    EXPECT_EQ(app::ResolveStorePath(":memory:", "/prefs/"), ":memory:");
    EXPECT_EQ(app::ResolveStorePath("/tmp/x.sqlite", "/prefs/"), "/tmp/x.sqlite");
    EXPECT_EQ(app::ResolveStorePath("", "/prefs/"), std::string("/prefs/") + app::PREFERENCE_STORE_FILE);
    EXPECT_EQ(app::ResolveStorePath("", "/prefs"), std::string("/prefs/") + app::PREFERENCE_STORE_FILE);
    EXPECT_EQ(app::ResolveStorePath("", ""), ":memory:");

    TempFolder tmp;
    {
        engine::Runtime rt;
        app::EngineSetupDef def;
        def.preferencePath = tmp.path.string() + "/";
        app::EngineParts parts = app::SetUpEngine(rt, std::move(def));
        ASSERT_NE(parts.store, nullptr);
        parts.store->SetInt("launches", 3);
        parts.store->Flush();
    }
    // The runtime went away with the block above, so the file has to outlast it.
    EXPECT_TRUE(fs::exists(tmp.path / app::PREFERENCE_STORE_FILE));
}

TEST(EngineSetup, BrokenFilesAreNamedAndTheRestStillRuns) {
    TempFolder tmp;
    fs::create_directories(tmp.path / "sound");
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the set-up reads it.
    std::ofstream(tmp.path / "sound" / "broken.wav") << "not a wave file";
    fs::create_directories(tmp.path / "store-is-a-folder");

    engine::Runtime rt;
    app::EngineSetupDef def;
    def.dataPath = tmp.path.string();
    def.storePath = (tmp.path / "store-is-a-folder").string();
    app::EngineParts parts = app::SetUpEngine(rt, std::move(def));
    // Sounds are reported before the store. The assert also protects the two lookups by index
    // below.
    ASSERT_EQ(parts.errors.size(), 2u);
    EXPECT_NE(parts.errors[0].find("broken.wav"), std::string::npos) << parts.errors[0];
    EXPECT_NE(parts.errors[1].find("store-is-a-folder"), std::string::npos) << parts.errors[1];
    EXPECT_EQ(parts.store, nullptr);
    ASSERT_NE(parts.audio, nullptr);
    rt.Frame(1.0 / 60);  // a run with faults reported still steps without crashing

    // A data folder without sounds is not a fault.
    engine::Runtime quiet;
    app::EngineSetupDef none;
    // The same empty folder now serves as a data folder that exists but holds no "sound" folder.
    none.dataPath = (tmp.path / "store-is-a-folder").string();
    EXPECT_TRUE(app::SetUpEngine(quiet, std::move(none)).errors.empty());
}
