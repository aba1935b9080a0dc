/*
 * Looks the NavGrid up in the runtime each time it is needed and copes with its absence; only the
 * home map's settings are stored here. Configuring the grid does not scan it, so code that
 * switches maps must call AStarScan afterwards.
 */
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

void AStarManager::AwakeInstance() {
    // This has to run before another map calls UseGrid, or that map's settings would be kept as
    // home.
    if (auto* grid = runtime().GetSystem<engine::NavGrid>()) homeGrid_ = grid->def();
}

bool AStarManager::UseGrid(const engine::NavGridDef& def) {
    auto* grid = runtime().GetSystem<engine::NavGrid>();
    return grid && grid->Configure(def);
}

void AStarManager::UseHomeGrid() {
    if (auto* grid = runtime().GetSystem<engine::NavGrid>()) grid->Configure(homeGrid_);
}

bool AStarManager::IsHomeGrid() const {
    auto* grid = runtime().GetSystem<engine::NavGrid>();
    // With no grid nothing can have been switched, so the home map counts as in use.
    if (!grid) return true;
    const engine::NavGridDef& d = grid->def();
    return d.area == homeGrid_.area && d.cellSize == homeGrid_.cellSize && d.clearance == homeGrid_.clearance;
}

engine::Routine AStarManager::Scan() {
    // The routine stays running until the frame ends, which is how AStarScan recognises a repeated
    // ask.
    co_await engine::EndOfFrame{};
    if (auto* grid = runtime().GetSystem<engine::NavGrid>()) grid->ScanNow();
}

}  // namespace game
