#include "game/world/AStarManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"

namespace game {

engine::Prefab AStarManager::Template() {
    return [](engine::GameObject* parent) -> engine::GameObject* {
        engine::Runtime& runtime = parent ? parent->runtime() : engine::Runtime::Current();
        engine::GameObject* root = runtime.CreateObject("AStarManager", parent);
        root->AddComponent<AStarManager>();
        return root;
    };
}

void AStarManager::AStarScan() {
    // A scan already waiting for this frame's end covers this ask too.
    if (IsRoutineRunning(ROUTINE)) return;
    StartRoutine(ROUTINE, Scan());
}

engine::Routine AStarManager::Scan() {
    co_await engine::EndOfFrame{};
    if (auto* grid = runtime().GetSystem<engine::NavGrid>()) grid->ScanNow();
}

}  // namespace game
