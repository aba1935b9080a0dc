/*
 * Builds a manager object with one child per stage file and plays those children one at a time by
 * table id. LoadCutScene goes from the id to a GameData record, and from the record's
 * objectFileName to a child through cutSceneDic, then shows that child. EndCutScene runs the
 * stored end action, and playing_ limits it to once per load. activeCutScene and cutSceneItem
 * outlast the end, so SetActiveScene can still hide the scene and AutomationState can still report
 * it.
 */
#include "game/cutscene/CutSceneManager.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/cutscene/CutScene.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/cutscene/CutSceneDialougeSkipUI.h"
#include "game/cutscene/CutSceneStage.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/shell/CanvasManager.h"
#include "game/sound/SoundManager.h"
#include "game/world/GameCamera.h"

namespace game {

engine::Prefab CutSceneManager::Template(std::vector<CutSceneFile> files) {
    return [files = std::move(files)](engine::GameObject* parent) {
        engine::Runtime& rt = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = rt.CreateObject("CutSceneManager", parent);
        std::vector<CutSceneStage> stages;
        for (const CutSceneFile& file : files) stages.push_back(CutSceneStage::Build(file, root));
        auto* manager = root->AddComponent<CutSceneManager>();
        // Fills the lists that AwakeInstance and Notify walk, so this has to be finished before
        // either of them runs.
        for (const CutSceneStage& stage : stages) {
            manager->cutScenes.push_back(stage.root);
            stage.root->GetComponent<CutScene>()->manager = manager;
            manager->localizedjpObjects.insert(manager->localizedjpObjects.end(),
                                               stage.japaneseObjects.begin(), stage.japaneseObjects.end());
            manager->localizedKrObjects.insert(manager->localizedKrObjects.end(),
                                               stage.notJapaneseObjects.begin(),
                                               stage.notJapaneseObjects.end());
        }
        return root;
    };
}

std::string CutSceneManager::Create(engine::Runtime& runtime, const std::string& dataFolder) {
    std::string error;
    std::vector<CutSceneFile> files = CutSceneFile::LoadFolder(dataFolder, error);
    if (!error.empty()) return error;
    runtime.Instantiate(Template(std::move(files)));
    return {};
}

void CutSceneManager::AwakeInstance() {
    // The key is the name CutSceneStage::Build took from the stage file, and a record's
    // objectFileName must equal it. If two scenes share a name, the later one replaces the
    // earlier.
    for (engine::GameObject* scene : cutScenes) cutSceneDic[scene->name()] = scene;
    if (LocalizationManager::instance) LocalizationManager::instance->registerObserver(this);
    // Without this first call, both language sets would keep the visibility given in their stage
    // files until the next language change.
    Notify();
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

void CutSceneManager::OnDestroyInstance() {
    if (LocalizationManager::instance) LocalizationManager::instance->RemoveObserver(this);
}

void CutSceneManager::LoadCutScene(const std::string& cutSceneId, Callback endAction) {
    cutSceneEndAction = std::move(endAction);
    // Nothing in this class turns the play camera back on, not even when the id turns out to be
    // unknown, so that is left to the caller.
    if (GameCamera::instance) GameCamera::instance->SetActive(false);

    const game::CutSceneItem* item =
        GameData::instance ? GameData::instance->CutSceneDic().Find(cutSceneId) : nullptr;
    // A missing record and a record without a built object both give end(), so one test below
    // covers both, and past it item is known not to be null.
    auto found = item ? cutSceneDic.find(item->objectFileName) : cutSceneDic.end();
    // One scene at a time: a scene its caller left on screen goes, and the same one starts afresh.
    if (activeCutScene) activeCutScene->SetActive(false);
    // Set before the lookup result is tested, because EndCutScene returns at once when playing_ is
    // false and the end action would then not run.
    playing_ = true;
    if (found == cutSceneDic.end()) {
        // A known record is kept even though its object is missing, so AutomationState still
        // reports its id, with count 0 and active false. An unknown id leaves an empty record,
        // reported as null.
        cutSceneItem = item ? *item : game::CutSceneItem{};
        activeCutScene = nullptr;
        EndCutScene();
        return;
    }
    cutSceneItem = *item;
    activeCutScene = found->second;
    activeCutScene->SetPosition({item->x, item->y, 0});
    activeCutScene->SetActive(true);
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->cutSceneDialougeSkipUI)
        shell->cutSceneDialougeSkipUI->Show();
}

void CutSceneManager::EndCutScene() {
    if (!playing_) return;
    // Cleared before the end action runs, so that action may itself call LoadCutScene without the
    // new play being marked as ended.
    playing_ = false;
    if (CutScene* scene = ActiveCutScene()) scene->StopPlay();
    if (SoundManager::instance) SoundManager::instance->StopBackground();
    RunCallback(cutSceneEndAction);
}

void CutSceneManager::SetActiveScene(bool active) {
    if (!active) {
        if (CanvasManager* shell = CanvasManager::instance) {
            if (shell->cutSceneDialogueUI) shell->cutSceneDialogueUI->Hide();
            if (shell->cutSceneDialougeSkipUI) shell->cutSceneDialougeSkipUI->Hide();
        }
    }
    // Only visibility changes here: playing_ and the end action are untouched, so hiding a scene
    // does not end it.
    if (activeCutScene) activeCutScene->SetActive(active);
}

void CutSceneManager::Notify() {
    for (engine::GameObject* obj : localizedjpObjects) obj->SetActive(false);
    for (engine::GameObject* obj : localizedKrObjects) obj->SetActive(false);
    const bool japanese =
        LocalizationManager::CurrentLanguageCode() == LocalizationManager::LANGUAGE_JAPANESE;
    for (engine::GameObject* obj : japanese ? localizedjpObjects : localizedKrObjects) obj->SetActive(true);
}

CutScene* CutSceneManager::ActiveCutScene() const {
    return activeCutScene ? activeCutScene->GetComponent<CutScene>() : nullptr;
}

nlohmann::json CutSceneManager::AutomationState() const {
    if (cutSceneItem.id.empty()) return nullptr;
    CutScene* scene = ActiveCutScene();
    return {{"id", cutSceneItem.id},
            {"count", scene ? scene->count : 0},
            {"index", scene ? scene->AnimatorIndex() : 0},
            {"active", activeCutScene && activeCutScene->activeSelf()}};
}

}  // namespace game
