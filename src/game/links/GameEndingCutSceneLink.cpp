/*
 * Passes the endings' cut-scene calls to the manager, looked up afresh on each call.
 */
#include "game/links/GameEndingCutSceneLink.h"

#include "game/cutscene/CutSceneManager.h"

namespace game {

void GameEndingCutSceneLink::LoadCutScene(const std::string& cutSceneId, Callback onEnd) {
    if (CutSceneManager* scenes = CutSceneManager::instance) {
        scenes->LoadCutScene(cutSceneId, std::move(onEnd));
        // Without this return `onEnd` would be tested again after being handed over.
        return;
    }
    if (onEnd) onEnd();
}

void GameEndingCutSceneLink::SetActiveScene(bool active) {
    if (CutSceneManager* scenes = CutSceneManager::instance) scenes->SetActiveScene(active);
}

}  // namespace game
