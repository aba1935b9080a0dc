#pragma once
// Re-scans the path-finding grid on request, at the end of the frame that asked, so objects shown or
// hidden during that frame are in place when the grid is read. Created by the game scene's loader.
#include "engine/core/Prefab.h"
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

  private:
    engine::Routine Scan();
};

}  // namespace game
