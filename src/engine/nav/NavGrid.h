#pragma once
// The walkable grid for path-finding over a world rectangle. A cell is blocked when an active
// obstacle collider overlaps it: solid colliders that do not ride a moving Rigidbody (a cat's own
// body must not block the cells it stands on) and any collider marked isObstacle.
// The grid changes only when scanned: RequestScan() scans at the end of the frame, ScanNow() at once.
// Paths move in 8 directions, never cut a blocked corner, and are pulled straight where the grid
// has a clear line of sight. The search is A* over jump points, and every scan labels the connected
// regions, so a target out of reach is known at once and replaced by the nearest reachable cell.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/nav/NavPath.h"

namespace engine {

class Runtime;

struct NavGridDef {
    Rect area{-16, -16, 32, 32};  // world units covered by the grid
    float cellSize = 0.25f;       // world units per cell side
    // Cells closer than this to an obstacle are blocked too, so that a walker with a solid body of
    // about this half-width does not catch on corners the path passes. World units, >= 0.
    float clearance = 0;
};

class NavGrid : public System {
  public:
    // Grids larger than this many cells are refused: the settings fall back to the defaults.
    static constexpr int64_t MAX_CELLS = 4'000'000;

    explicit NavGrid(Runtime& rt, const NavGridDef& def = {});

    // An empty message when the settings can make a grid, or what is wrong with them.
    static const char* Check(const NavGridDef& def);
    // Changes the covered area or the resolution; takes effect at the next scan. Settings that fail
    // Check() are ignored and false is returned.
    bool Configure(const NavGridDef& def);
    const NavGridDef& def() const { return def_; }

    void RequestScan() { scanRequested_ = true; }
    void ScanNow();
    void EndOfFrame() override;
    // Grows by one at every scan; agents re-plan when it changes.
    uint64_t version() const { return version_; }

    // A path from `from` to `to`. An unwalkable or unreachable target leads to the nearest walkable
    // cell that can be reached; a start inside a blocked cell first steps to the nearest free one.
    // Scans first if the grid was never scanned.
    NavPath FindPath(Vec2 from, Vec2 to);

    int width() const { return width_; }
    int height() const { return height_; }
    // Index of the cell holding the point, clamped to the grid.
    int CellIndexOf(Vec2 world) const;
    Vec2 CellCentre(int index) const;
    bool IsWalkable(Vec2 world) const;
    bool IsWalkableCell(int cx, int cy) const;
    // Whether the straight segment stays on walkable cells (no corner squeezed through).
    bool HasLineOfSight(Vec2 a, Vec2 b) const;

  private:
    void Allocate();
    // The free cell nearest to the point (in `region` when >= 0), other than `cell`; -1 when none.
    int NearestWalkable(Vec2 world, int cell, int region = -1) const;
    void LabelRegions();
    bool Free(int cx, int cy) const { return IsWalkableCell(cx, cy); }
    // Jumps work on the padded copy of the grid (indices into padded_, see there).
    int JumpStraight(int p, int step, int side, int goal) const;
    int JumpDiagonal(int p, int stepX, int stepY, int goal) const;
    int Padded(int cell) const { return (cell / width_ + 1) * (width_ + 2) + cell % width_ + 1; }
    int Unpadded(int p) const { return (p / (width_ + 2) - 1) * width_ + p % (width_ + 2) - 1; }
    bool Inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < width_ && cy < height_; }
    bool LineOfSightCells(Vec2 a, Vec2 b) const;

    Runtime& rt_;
    NavGridDef def_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> walkable_;
    std::vector<uint8_t> padded_;  // walkable_ with a blocked border: jumps need no bounds checks
    std::vector<int> region_;      // connected region of each free cell; -1 for blocked ones
    bool scanned_ = false;
    bool scanRequested_ = false;
    uint64_t version_ = 0;
    // Search scratch, kept between searches: a cell's entries are valid when its stamp is current.
    std::vector<uint32_t> stamp_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<uint8_t> closed_;
    uint32_t search_ = 0;
    struct Open {
        float f;
        int cell;
    };
    std::vector<Open> heap_;
};

}  // namespace engine
