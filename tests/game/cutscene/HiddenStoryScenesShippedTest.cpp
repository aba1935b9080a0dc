// The hidden story's characters as the game ships them: the whole game started on the built data
// folder, headless. Every character's cut-scene must ask for each of its lines in turn and then end,
// since a stage with one section too many stands still after its last line until the player skips;
// and the characters must stand where the cat can reach each one on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupScenes.h"
#include "game/shell/CanvasManager.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

class HiddenStoryScenesShipped : public ::testing::Test {
  protected:
    void SetUp() override {
        SecureStore::Reset();
        app::EngineSetupDef setup;
        setup.dataPath = ALLEYPAW_DATA_DIR;
        setup.storePath = ":memory:";
        app::EngineParts parts = app::SetUpEngine(runtime, std::move(setup));
        ASSERT_TRUE(parts.errors.empty()) << parts.errors.front();
        SecureStore::Attach(std::move(parts.store));
        ASSERT_TRUE(
            SecureStore::SetNonSecInt(SecureStore::Keys::INT_LANGUAGE, LocalizationManager::LANGUAGE_ENGLISH)
                .ok());
        StartupDef def;
        def.dataFolder = ALLEYPAW_DATA_DIR;
        std::string failure;
        def.onFailure = [&](const std::string& message) { failure = message; };
        runtime.RegisterScene(ENTRY_SCENE, [def](engine::Runtime& rt) { BuildEntryScene(rt, def); });
        runtime.LoadSceneNow(ENTRY_SCENE);
        for (int i = 0;
             i < 900 && failure.empty() && !(GameLoader::instance && GameLoader::instance->IsDone()); ++i)
            runtime.Frame(kFrame);
        ASSERT_TRUE(failure.empty()) << failure;
        ASSERT_NE(CutSceneManager::instance, nullptr);
    }
    void TearDown() override { SecureStore::Reset(); }

    void Wait(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) runtime.Frame(kFrame);
    }

    // Plays a cut-scene as a reader would, closing each line as soon as it is typed out; the ids of the
    // lines shown, in order. `ends` counts the end action's runs.
    std::vector<std::string> ReadThrough(const std::string& cutSceneId, int& ends) {
        CanvasManager::instance->HideInterfaceWindows();
        CutSceneManager::instance->LoadCutScene(cutSceneId, [&ends] { ++ends; });
        CutSceneDialogueUI* line = CanvasManager::instance->cutSceneDialogueUI;
        std::vector<std::string> read;
        for (int guard = 0; guard < 80 && ends == 0; ++guard) {
            Wait(0.5);
            if (!line->IsShown() || !line->contentsSkipButton->gameObject()->activeSelf()) continue;
            read.push_back(line->cutSceneDialogueItem.id);
            line->FinishTyping();
            line->Close();
        }
        CutSceneManager::instance->SetActiveScene(false);
        return read;
    }

    engine::Runtime runtime{engine::RuntimeDef{3}};
};

TEST_F(HiddenStoryScenesShipped, EveryCharactersSceneReadsEachOfItsLinesAndEnds) {
    const GameData& data = *GameData::instance;
    ASSERT_GE(data.HiddenStoryNpcDic().Count(), 4);
    for (const auto& [id, npc] : data.HiddenStoryNpcDic()) {
        SCOPED_TRACE(id + " plays " + npc.cutSceneId);
        const CutSceneItem* scene = data.CutSceneDic().Find(npc.cutSceneId);
        ASSERT_NE(scene, nullptr);
        int ends = 0;
        EXPECT_EQ(ReadThrough(npc.cutSceneId, ends), scene->cutSceneDialogueIdList);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(HiddenStoryScenesShipped, CharactersStandApartOnTheMapAndClearOfTheCatsStart) {
    // The hidden map's walkable middle, and the cat's start position on it: world units.
    constexpr float kHalfWidth = 6.0f, kHalfHeight = 3.5f, kStartX = 0.0f, kStartY = -2.0f;
    const auto& npcs = GameData::instance->HiddenStoryNpcDic().Entries();
    for (size_t i = 0; i < npcs.size(); ++i) {
        const HiddenStoryNpcItem& a = npcs[i].second;
        SCOPED_TRACE(a.id);
        EXPECT_LE(std::abs(a.x), kHalfWidth);
        EXPECT_LE(std::abs(a.y), kHalfHeight);
        // Closer than this, a cat coming back to its start after a cut-scene would touch it again.
        EXPECT_GE(std::hypot(a.x - kStartX, a.y - kStartY), 1.5f);
        for (size_t j = i + 1; j < npcs.size(); ++j) {
            const HiddenStoryNpcItem& b = npcs[j].second;
            // Two characters in reach at once leave the player guessing which one a tap engages.
            EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 2.5f) << "too close to " << b.id;
        }
    }
}

}  // namespace
}  // namespace game
