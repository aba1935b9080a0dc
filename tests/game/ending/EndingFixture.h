#pragma once
// The ending manager as the game builds it, headless: hand-made tables (three character endings, then
// survival and death), the whole window shell with its fade, the back-key manager, an in-memory store,
// and a recording stand-in for the cut-scenes. Without a LocalizationManager every text is its own id.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/TableFolderTest.h"
#include "game/data/GameData.h"
#include "game/data/SecureStore.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingCutSceneLink.h"
#include "game/ending/EndingManager.h"
#include "game/ending/EndingUI.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/FadeInFadeOutUI.h"

namespace game::endingtest {

struct RecordingCutScene : EndingCutSceneLink {
    std::vector<std::string> loaded;  // ids, in order
    std::vector<bool> shown;          // SetActiveScene calls
    Callback onEnd;
    bool endAtOnce = false;  // ends inside LoadCutScene, while the first fade still runs
    void LoadCutScene(const std::string& id, Callback end) override {
        loaded.push_back(id);
        onEnd = std::move(end);
        if (endAtOnce) onEnd();
    }
    void SetActiveScene(bool active) override { shown.push_back(active); }
};

inline nlohmann::json Row(const std::string& id, const std::string& npc, int level, const std::string& object,
                          float x) {
    return {{"id", id},
            {"npcId", npc},
            {"likeLevel", level},
            {"endingLocalizationId", "TEXT_" + id},
            {"objectFileName", object},
            {"x", x},
            {"y", -400},
            {"titleLocalizationId", "TITLE_" + id},
            {"cutSceneId", "CUT_" + id}};
}

class EndingTest : public game_test::TableFolderTest {
  protected:
    static constexpr double kFrame = 1.0 / 60;
    RecordingCutScene cutScene;
    EndingManager* manager = nullptr;
    CanvasManager* shell = nullptr;
    engine::Automation* automation = nullptr;
    int sequenceEnds = 0;

    nlohmann::json endings = nlohmann::json::array(
        {Row("ENDING_1", "NPC_1", 8, "EndingMina", 0), Row("ENDING_2", "NPC_2", 8, "EndingGil", 40),
         Row("ENDING_3", "NPC_7", 6, "EndingRose", 80), Row("ENDING_5", "NO_NPC", 0, "EndingSurvival", 120),
         Row("ENDING_6", "NO_NPC", 0, "EndingDeath", 160)});

    // Tables, shell and manager; `link` false leaves the cut-scenes unlinked.
    void Build(bool link = true) {
        NewFolder("ending", {"achievement", "cutscene", "cutscenedialogue", "dialogue", "hiddenstorynpc",
                             "npc", "quest", "item", "itemsupplier", "specialitem", "savepointupgrade"});
        Write("system", {{"systems", {{{"id", "SYSTEM"}, {"totalDay", 10}}}}});
        Write("ending", {{"endings", endings}});
        runtime->AddSystem<engine::Input>();
        automation = &runtime->AddSystem<engine::Automation>();
        runtime->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
        GameDataDef def;
        def.dataFolder = folder.string();
        def.scanAssetFolders = false;
        runtime->CreateObject("GameData")->AddComponent<GameData>(def);
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            Step();
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();
        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
        ASSERT_NE(shell, nullptr) << error;
        runtime->Instantiate(EndingManager::Template({}, [this, link](EndingManager& m) {
            if (link) m.links.cutScene = &cutScene;
            m.sequenceEnd = [this] { ++sequenceEnds; };
        }));
        manager = EndingManager::instance;
        ASSERT_NE(manager, nullptr);
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Frame(kFrame);
    }
    // Frames until `done` holds (at most `seconds`); false when it never did.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        for (int i = 0; i < int(seconds / kFrame) && !done(); ++i) Step();
        return done();
    }
    bool Fading() const { return shell->fadeInFadeOutUI->IsShown(); }
    EndingUI& Scroll() const { return *shell->endingUI; }
    bool Stored(SecureStore::Keys key) const { return SecureStore::GetObject(key).has_value(); }
    std::vector<std::string> StoredEndings() const {
        auto stored = SecureStore::GetObject<EndingManager::SaveData>(SecureStore::Keys::OBJECT_ENDING_DATA);
        return stored ? stored->clearEndingList : std::vector<std::string>{"<none>"};
    }
    // The run's records as the last sleep left them.
    void StoreRun() {
        for (auto key : {SecureStore::Keys::OBJECT_WORLD_DATA, SecureStore::Keys::OBJECT_PLAYER_DATA,
                         SecureStore::Keys::OBJECT_NPC_MANAGER_DATA})
            ASSERT_TRUE(SecureStore::SetObject(key, nlohmann::json{{"day", 3}}).ok());
    }
    // From the call to the scroll: the first fade, the cut-scene's end, the second fade.
    void ThroughTheCutScene() {
        ASSERT_TRUE(StepUntil([&] { return !cutScene.loaded.empty(); }));
        RunCallback(cutScene.onEnd);
        ASSERT_TRUE(StepUntil([&] { return Scroll().IsShown() && !Fading(); }));
    }
};

}  // namespace game::endingtest
