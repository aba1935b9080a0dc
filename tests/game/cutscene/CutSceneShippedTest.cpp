// The intro as the game ships it: the whole game started on the built data folder, headless, then
// "CUT_SCENE_1" played to its end through its lines, with a picture of its first line written to
// <build>/cutscene_intro.png for a person to look at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/EngineSetup.h"
#include "app/Screenshot.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupScenes.h"
#include "game/shell/CanvasManager.h"
#include "game/world/GameCamera.h"

namespace game {
namespace {

// Waits are counted in frames of this length, not in real time: 0.5 s is 30 frames.
constexpr double kFrame = 1.0 / 60;

TEST(CutSceneShipped, TheIntroPlaysToItsEndOnTheShippedContent) {
    SecureStore::Reset();
    engine::Runtime runtime(engine::RuntimeDef{3});
    app::EngineSetupDef setup;
    setup.dataPath = ALLEYPAW_DATA_DIR;
    setup.storePath = ":memory:";
    app::EngineParts parts = app::SetUpEngine(runtime, std::move(setup));
    ASSERT_TRUE(parts.errors.empty()) << parts.errors.front();
    SecureStore::Attach(std::move(parts.store));
    // The setting goes into the store just attached, and before the entry scene loads, so that the
    // startup finds English already chosen.
    ASSERT_TRUE(
        SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LocalizationManager::LANGUAGE_ENGLISH)
            .ok());

    StartupDef def;
    def.dataFolder = ALLEYPAW_DATA_DIR;
    std::string failure;
    def.onFailure = [&](const std::string& message) { failure = message; };
    runtime.RegisterScene(ENTRY_SCENE, [def](engine::Runtime& rt) { BuildEntryScene(rt, def); });
    runtime.LoadSceneNow(ENTRY_SCENE);
    // The loader's instance may not exist yet in the first frames, hence the null check. The 900
    // frames allow 15 s of game time, and a reported failure ends the wait early.
    for (int i = 0; i < 900 && failure.empty() && !(GameLoader::instance && GameLoader::instance->IsDone());
         ++i)
        runtime.Frame(kFrame);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_NE(CutSceneManager::instance, nullptr);
    CutSceneManager& manager = *CutSceneManager::instance;
    // The set drops repeated stage names, so its size can be compared with the number of stages
    // built.
    std::set<std::string> stages;  // several records may share one stage
    for (const auto& [id, record] : GameData::instance->CutSceneDic()) stages.insert(record.objectFileName);
    EXPECT_EQ(manager.cutScenes.size(), stages.size()) << "one stage file for each stage the records name";

    // As its callers do, the play's windows go first.
    CanvasManager::instance->HideInterfaceWindows();
    int ends = 0;
    manager.LoadCutScene("CUT_SCENE_1", [&] { ++ends; });
    EXPECT_FALSE(GameCamera::instance->gameObject()->activeSelf()) << "the scene shows in place of play";
    CutSceneDialogueUI* line = CanvasManager::instance->cutSceneDialogueUI;
    auto wait = [&](double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) runtime.Frame(kFrame);
    };
    std::vector<std::string> read;
    // The limit of 40 rounds keeps a scene that stands still from hanging the test; it then fails
    // on the end count below.
    for (int guard = 0; guard < 40 && ends == 0; ++guard) {
        wait(0.5);
        // The skip button is active while a line is being typed. Rounds between lines, or after
        // the last one, find no such line and just let time pass.
        if (!line->IsShown() || !line->contentsSkipButton->gameObject()->activeSelf()) continue;
        // Typed out by itself, one character a tenth of a second.
        for (int i = 0; i < 900 && !line->contentsEndButton->gameObject()->activeSelf(); ++i)
            runtime.Frame(kFrame);
        // Taken for the first line only, and after its typing, so the picture holds the full text.
        if (read.empty()) {
            std::string error;
            EXPECT_TRUE(app::SaveScreenshot(runtime, std::string(ALLEYPAW_BINARY_DIR) + "/cutscene_intro.png",
                                            &error))
                << error;
        }
        // The id is noted before Close, which can put the next line into this same window.
        read.push_back(line->cutSceneDialogueItem.id);
        // Compared before FinishTyping, so a match shows that the typing reached the full text by
        // itself.
        EXPECT_EQ(line->contentsText->text(), line->contents);
        line->FinishTyping();
        line->Close();
    }
    EXPECT_EQ(read,
              (std::vector<std::string>{"CUT_SCENE_1_LINE_1", "CUT_SCENE_1_LINE_2", "CUT_SCENE_1_LINE_3"}));
    // The loop stops at the first end, so the scene has to reach it by its own timeline once the
    // lines are read; nothing here skips.
    EXPECT_EQ(ends, 1);
    const nlohmann::json state = parts.automation->State()["cutScene"];
    EXPECT_EQ(state["id"], "CUT_SCENE_1");
    // Three lines were closed, and an index equal to the count fits a scene in which every line
    // moves the timeline on.
    EXPECT_EQ(state["count"], 3);
    EXPECT_EQ(state["index"], 3);
    manager.SetActiveScene(false);
    // The store is shared through static calls, so it is emptied again for the tests that follow
    // in this process.
    SecureStore::Reset();
}

}  // namespace
}  // namespace game
