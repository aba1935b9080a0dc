#pragma once
// Plays the cut-scenes: the intro before a new run, the first part of every ending and the hidden
// story's. Every cut-scene object is built once, at creation, from its stage file (CutSceneFile) as a
// hidden child of this manager; LoadCutScene places the one its record names, shows it in place of the
// play view (the play camera hides; the scene brings its own camera), shows the skip button and hands
// the end, once, to the caller's end action: the first of the skip button, the timeline's own end and
// a second EndCutScene wins, the rest do nothing until the next LoadCutScene. The scene stays on
// screen after its end until the caller hides it with SetActiveScene(false) behind its fade.
//
// Parts of a scene written in one script (signs, captions) come in two sets: shown for Japanese only,
// or for every other language; each language change shows the set of the stored language.
//
// One per application (singleton, survives scene loads), created by the game loader after the
// endings. The driver's `state` gains `cutScene`: {"id","count","index","active"}, null while none is
// loaded.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/SingleInstance.h"
#include "game/cutscene/CutSceneFile.h"
#include "game/data/CutSceneItem.h"
#include "game/data/ILocalizationObsever.h"
#include "game/shell/Callback.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace game {

class CutScene;

class CutSceneManager : public SingleInstance<CutSceneManager, Survival::WhenRoot>,
                        public ILocalizationObsever {
  public:
    static constexpr const char* STATE_MEMBER = "cutScene";
    // The sorting layer of every cut-scene picture; the scene's camera draws only this layer, and is
    // drawn after the play cameras (CAMERA_DEPTH), so a scene covers whatever the town shows.
    static constexpr int SORTING_LAYER = 3000;
    static constexpr int CAMERA_DEPTH = 10;

    // "CutSceneManager" with one hidden child per file, built from the pictures, controllers and clips
    // GameData has filed (a name it lacks shows or plays nothing).
    static engine::Prefab Template(std::vector<CutSceneFile> files);
    // The same from every stage file of <dataFolder>/cutscenes/, instantiated as a scene root. "" on
    // success, else the file and what is wrong with it.
    static std::string Create(engine::Runtime& runtime, const std::string& dataFolder);

    // --- set up with the object (children; not owned) ---
    std::vector<engine::GameObject*> cutScenes;
    std::vector<engine::GameObject*> localizedKrObjects;     // shown for every language but Japanese
    std::vector<engine::GameObject*> localizedjpObjects;     // shown for Japanese only
    std::map<std::string, engine::GameObject*> cutSceneDic;  // cutScenes by object name, built at Awake

    // --- the current play ---
    engine::GameObject* activeCutScene = nullptr;  // null until one is loaded
    Callback cutSceneEndAction;
    game::CutSceneItem cutSceneItem;

    const Callback& CutSceneEndAction() const { return cutSceneEndAction; }
    const game::CutSceneItem& CutSceneItem() const { return cutSceneItem; }

    // Loads, places and shows the cut-scene of `cutSceneId` and the skip button; `cutSceneEndAction`
    // runs once, when it ends or is skipped. An id the table lacks, or a record whose object was not
    // built, ends at once (the end action runs now), so no caller waits on a scene that cannot play.
    void LoadCutScene(const std::string& cutSceneId, Callback cutSceneEndAction);
    // Ends the current play: stops the music (forgetting it) and runs the end action. Only the first
    // call of a play does anything.
    void EndCutScene();
    // Shows or hides the loaded cut-scene; hiding it also hides the line window and the skip button.
    void SetActiveScene(bool active);
    // Shows the language's set of localized parts.
    void Notify() override;

    // The loaded scene's component (null while none is loaded).
    CutScene* ActiveCutScene() const;
    bool IsPlaying() const { return playing_; }
    // The driver's member.
    nlohmann::json AutomationState() const;

    void AwakeInstance() override;
    void OnDestroyInstance() override;

  private:
    bool playing_ = false;  // between LoadCutScene and the first EndCutScene
};

}  // namespace game
