#pragma once
// Re-scans the path-finding grid on request, at the end of the frame that asked, so objects shown or
// hidden during that frame are in place when the grid is read. Created by the game scene's loader.
//
// The grid serves the map the cat is on. The town's grid is the one configured when this manager
// wakes (the town is built before it); another map (the hidden story's) hands its own with UseGrid,
// and UseHomeGrid gives the town's back. A change takes effect at the next scan.
#include "engine/core/Prefab.h"
#include "engine/nav/NavGrid.h"
#include "game/core/SingleInstance.h"

namespace game {

class AStarManager : public SingleInstance<AStarManager, Survival::Always> {
  public:
    static constexpr const char* ROUTINE = "AStarScan";

    // Builds an "AStarManager" object with the component.
    static engine::Prefab Template();

    // Starts the scan routine: wait for the end of this frame, then scan the whole grid. Several asks in
    // one frame scan once. Without a grid in the runtime it does nothing.
    void AStarScan();

    // The walkable grid of another map; false, changing nothing, for settings the grid refuses.
    bool UseGrid(const engine::NavGridDef& def);
    void UseHomeGrid();
    bool IsHomeGrid() const;
    const engine::NavGridDef& HomeGrid() const { return homeGrid_; }

  protected:
    void AwakeInstance() override;

  private:
    engine::Routine Scan();
    engine::NavGridDef homeGrid_;
};

}  // namespace game
