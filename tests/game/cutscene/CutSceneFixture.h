#pragma once
// A headless runtime with the window shell (plain look, no language files: every text is its own
// identifier), the back key, the sound manager on the silent backend, hand-made cut-scene tables and
// one timeline the scenes share:
//   section_0 asks for a line at 0.2 s and ends the play at 3 s (unless a line moved it on);
//   section_1, chosen by "index" 1, ends the play at 0.5 s.
// Scenes: "NONE" (no lines), "PLAIN" (three lines that follow each other), "STEP" (one line that
// moves the timeline on) and "PORTRAIT" (one line with a portrait, one without).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/platform/NullPlatform.h"
#include "game/TableFolderTest.h"
#include "game/cutscene/CutScene.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/cutscene/CutSceneDialougeSkipUI.h"
#include "game/cutscene/CutSceneFile.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/sound/SoundManager.h"

namespace game::cutscenetest {

inline constexpr const char* TIMELINE = R"({
  "parameters": {"index": 0},
  "states": [{"name": "section_0", "clip": "section_0"}, {"name": "section_1", "clip": "section_1"}],
  "transitions": [{"from": "*", "to": "section_1", "conditions": [{"parameter": "index", "equals": 1}]}],
  "clips": {
    "section_0": {"length": 3, "tracks": [{"property": "position", "path": "cat", "keys": [[0, [0, 0]], [3, [3, 0]]]}],
                  "events": [{"time": 0.2, "name": "ShowDialogue"}, {"time": 3, "name": "EndCutScene"}]},
    "section_1": {"length": 0.5, "events": [{"time": 0.5, "name": "EndCutScene"}]}
  }
})";

inline nlohmann::json Line(const std::string& id, bool inc, const std::string& sprite = "") {
    return {{"id", id},
            {"contentLocalizationId", id + "_TEXT"},
            {"speakerLocalizationId", id + "_SPEAKER"},
            {"isAnimationIndexInc", inc},
            {"spriteFileName", sprite}};
}

inline nlohmann::json Scene(const std::string& id, const std::string& object,
                            std::vector<std::string> lines) {
    return {
        {"id", id}, {"objectFileName", object}, {"cutSceneDialogueIdList", lines}, {"x", 4.0}, {"y", -200.0}};
}

class CutSceneTest : public game_test::TableFolderTest {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        TableFolderTest::SetUp();
        input = &runtime->AddSystem<engine::Input>();
        automation = &runtime->AddSystem<engine::Automation>();
        runtime->AddSystemAs<engine::Platform>(std::make_unique<engine::NullPlatform>());
        runtime->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());

        NewFolder("cutscene", {"achievement", "dialogue", "ending", "hiddenstorynpc", "npc", "quest", "item",
                               "itemsupplier", "specialitem", "savepointupgrade"});
        Write("system", {{"systems", {{{"id", "SYSTEM"}, {"totalDay", 10}, {"totalTime", 300}}}}});
        Write("cutscenedialogue", {{"cutSceneDialogues",
                                    {Line("A", false), Line("B", false), Line("C", false), Line("UP", true),
                                     Line("FACE", false, "face"), Line("BARE", false)}}});
        Write("cutscene", {{"cutScenes",
                            {Scene("NONE", "Stage", {}), Scene("PLAIN", "Stage", {"A", "B", "C"}),
                             Scene("STEP", "Stage", {"UP"}), Scene("PORTRAIT", "Stage", {"FACE", "BARE"}),
                             Scene("LOST", "NoSuchStage", {"A"})}}});
        GameDataDef data;
        data.dataFolder = folder.string();
        data.scanAssetFolders = false;
        data.sprites = {Picture("face", 60, 60), Picture("cat", 40, 30)};
        auto timeline = engine::AnimatorController::LoadText(TIMELINE, "timeline.json");
        ASSERT_TRUE(timeline) << timeline.error;
        data.runtimeAnimatorControllers = {timeline.controller};
        runtime->CreateObject("GameData")->AddComponent<GameData>(data);
        for (int i = 0; i < 100 && !GameData::instance->IsReady() && !GameData::instance->IsFailed(); ++i)
            Step();
        ASSERT_TRUE(GameData::instance->IsReady()) << GameData::instance->loadError();

        runtime->Instantiate(SoundManager::Template({}));
        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
        ASSERT_NE(shell, nullptr) << error;

        std::string parseError;
        auto stage = CutSceneFile::Parse(R"({"timeline": "timeline",
            "objects": [{"name": "cat", "picture": "cat"},
                        {"name": "signJp", "picture": "cat", "language": "jp"},
                        {"name": "signOther", "picture": "cat", "language": "notJp"}],
            "music": [{"name": "music", "clip": "none", "loop": true}],
            "effects": [{"name": "rain", "clip": "none"}]})",
                                         "cutscene/Stage.json", parseError);
        ASSERT_TRUE(stage) << parseError;
        runtime->Instantiate(CutSceneManager::Template({*stage}));
        manager = CutSceneManager::instance;
        ASSERT_NE(manager, nullptr);
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Frame(kFrame);
    }
    void Wait(double seconds) { Step(int(seconds / kFrame + 0.5)); }

    // Loads `id` with an end action that counts its runs.
    void Load(const std::string& id) {
        manager->LoadCutScene(id, [this] { ++ends; });
    }
    CutSceneDialogueUI* lineWindow() const { return shell->cutSceneDialogueUI; }
    CutSceneDialougeSkipUI* skipWindow() const { return shell->cutSceneDialougeSkipUI; }
    CutScene* scene() const { return manager->ActiveCutScene(); }
    // Presses a widget the way the driver does; fails the test when it cannot be pressed.
    void Press(const std::string& path) {
        engine::AutomationWidget w;
        ASSERT_TRUE(automation->findWidget(path, w)) << path;
        ASSERT_TRUE(w.visible && w.interactable) << path << " cannot be pressed";
        w.press();
        Step();
    }
    // Finishes the typing and closes the line on screen.
    void ReadLine() {
        Press("cutSceneDialogueUI/contentsSkipButton");
        Press("cutSceneDialogueUI/contentsEndButton");
    }

    engine::Input* input = nullptr;
    engine::Automation* automation = nullptr;
    CanvasManager* shell = nullptr;
    CutSceneManager* manager = nullptr;
    int ends = 0;
};

}  // namespace game::cutscenetest
