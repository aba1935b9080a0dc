/*
 * Turns obstacle colliders into a grid of free and blocked cells, then plans walks across it. A
 * scan sizes the arrays, marks blocked cells, and ends by labelling connected regions and building
 * the padded copy. A search reads all three: the regions settle a reachable goal, jumps run on the
 * padded copy, and the resulting cells are pulled into straight legs by the line-of-sight walk.
 * Settings changed through Configure() reach the cells only at the next scan. The search arrays
 * are reused between calls, so searches on one grid must not overlap.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float SQRT2 = 1.41421356f;
constexpr float INF = std::numeric_limits<float>::infinity();

// Length in cells of the shortest 8-direction walk on open ground. For 3 across and 1 down it is 4
// - 0.586 = 3.414, two straight steps and one diagonal, before the factor below.
float Octile(int ax, int ay, int bx, int by) {
    int dx = std::abs(ax - bx), dy = std::abs(ay - by);
    // A hair above the true distance: among equal-cost routes the search prefers the one already
    // closer to the goal, which keeps it from flooding open ground. Paths stay within 0.1 % of best.
    return (static_cast<float>(dx + dy) + (SQRT2 - 2.0f) * static_cast<float>(std::min(dx, dy))) * 1.001f;
}

// The flag is tested first, so a marked collider blocks even when it is a trigger or rides a
// moving body. A collider without a body counts as fixed.
bool Obstacle(const Collider& c) {
    if (c.isObstacle) return true;
    if (c.isTrigger()) return false;
    const Rigidbody* rb = c.attachedRigidbody();
    return !rb || rb->bodyType() == BodyType::Static;
}

}  // namespace

// Bad settings are replaced as a whole, not field by field. No cells exist until the first scan,
// so width_ and height_ stay 0 here.
NavGrid::NavGrid(Runtime& rt, const NavGridDef& def) : rt_(rt), def_(*Check(def) ? NavGridDef{} : def) {}

const char* NavGrid::Check(const NavGridDef& d) {
    if (!std::isfinite(d.cellSize) || d.cellSize <= 0) return "cell size must be a positive number";
    if (!std::isfinite(d.clearance) || d.clearance < 0) return "clearance must be zero or more";
    if (!std::isfinite(d.area.x) || !std::isfinite(d.area.y) || !std::isfinite(d.area.w) ||
        !std::isfinite(d.area.h) || d.area.w <= 0 || d.area.h <= 0)
        return "area must have a positive width and height";
    // Counted in double so that a huge area over a tiny cell cannot overflow before the limit is
    // applied. The default 32 by 32 area at 0.25 gives 128 * 128 = 16384 cells.
    double cells = std::ceil(static_cast<double>(d.area.w) / d.cellSize) *
                   std::ceil(static_cast<double>(d.area.h) / d.cellSize);
    if (cells > static_cast<double>(MAX_CELLS)) return "area holds too many cells for its cell size";
    return "";
}

bool NavGrid::Configure(const NavGridDef& def) {
    if (*Check(def)) return false;
    def_ = def;
    return true;
}

void NavGrid::Allocate() {
    // Rounds up, so a last partial cell becomes a whole one: a width of 1.1 at 0.25 gives 5 cells,
    // reaching 1.25.
    int w = std::max(1, static_cast<int>(std::ceil(def_.area.w / def_.cellSize)));
    int h = std::max(1, static_cast<int>(std::ceil(def_.area.h / def_.cellSize)));
    // With the same dimensions the search arrays stay valid, because their stamps still match
    // search_. The caller refills walkable_ itself.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    walkable_.assign(n, 1);
    stamp_.assign(n, 0);
    cost_.assign(n, INF);
    parent_.assign(n, -1);
    closed_.assign(n, 0);
    search_ = 0;
}

void NavGrid::ScanNow() {
    Allocate();
    std::fill(walkable_.begin(), walkable_.end(), uint8_t{1});
    scanned_ = true;
    scanRequested_ = false;
    // Raised even when no physics system exists, since agents compare versions to decide whether
    // to plan again.
    ++version_;
    PhysicsWorld* physics = rt_.GetSystem<PhysicsWorld>();
    if (!physics) {
        LabelRegions();
        return;
    }
    physics->SyncTransforms();
    const float cs = def_.cellSize, ax = def_.area.x, ay = def_.area.y, cl = def_.clearance;
    physics->ForEachCollider([&](Collider& c) {
        if (!Obstacle(c)) return;
        Rect b = c.bounds();
        // Must come before the clearance is added, or a collider without extent would gain an area
        // and block cells.
        if (b.w <= 0 || b.h <= 0) return;
        b = {b.x - cl, b.y - cl, b.w + 2 * cl, b.h + 2 * cl};
        // Range of cells the grown bounds may touch. With the area starting at -16 and cells of
        // 0.25, a left edge at -1 falls in column 60.
        int x0 = std::clamp(static_cast<int>(std::floor((b.x - ax) / cs)), 0, width_ - 1);
        int x1 = std::clamp(static_cast<int>(std::floor((b.xMax() - ax) / cs)), 0, width_ - 1);
        int y0 = std::clamp(static_cast<int>(std::floor((b.y - ay) / cs)), 0, height_ - 1);
        int y1 = std::clamp(static_cast<int>(std::floor((b.yMax() - ay) / cs)), 0, height_ - 1);
        // Clamping pulls a box that lies wholly outside onto the border cells, so such a box is
        // dropped here.
        if (b.xMax() < ax || b.yMax() < ay || b.x > ax + width_ * cs || b.y > ay + height_ * cs) return;
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                uint8_t& cell = walkable_[static_cast<size_t>(cy) * width_ + cx];
                // The bounds only pick candidates; this tests the collider itself against the cell
                // grown by the clearance. Cells already blocked by an earlier collider skip the
                // test.
                if (cell && physics->OverlapsRect(
                                c, {ax + cx * cs - cl, ay + cy * cs - cl, cs + 2 * cl, cs + 2 * cl}))
                    cell = 0;
            }
    });
    LabelRegions();
}

// Flood-fills the free cells, giving each connected group its own number. It also rebuilds
// padded_, so it must run after every change to walkable_.
void NavGrid::LabelRegions() {
    const int row = width_ + 2;
    // The extra row and column on each side stay 0. In a grid 4 wide a padded row is 6, so cell 0
    // lands at index 7.
    padded_.assign(static_cast<size_t>(row) * (height_ + 2), 0);
    for (int y = 0; y < height_; ++y)
        std::copy_n(walkable_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_,
                    padded_.begin() + static_cast<std::ptrdiff_t>(y + 1) * row + 1);
    region_.assign(walkable_.size(), -1);
    std::vector<int> queue;
    int next = 0;
    for (size_t seed = 0; seed < walkable_.size(); ++seed) {
        if (!walkable_[seed] || region_[seed] >= 0) continue;
        queue.clear();
        queue.push_back(static_cast<int>(seed));
        // Labelled when queued rather than when visited, so a cell enters the queue only once.
        region_[seed] = next;
        for (size_t q = 0; q < queue.size(); ++q) {
            // Copied out by value, because the push_back below may move the queue's storage.
            int c = queue[q], cx = c % width_, cy = c / width_;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || !Free(cx + dx, cy + dy)) continue;
                    // The same corner rule as the search. If the two differed, cells sharing a
                    // region might have no path between them.
                    if (dx != 0 && dy != 0 && (!Free(cx + dx, cy) || !Free(cx, cy + dy))) continue;
                    int n = (cy + dy) * width_ + cx + dx;
                    if (region_[n] >= 0) continue;
                    region_[n] = next;
                    queue.push_back(n);
                }
        }
        ++next;
    }
}

void NavGrid::EndOfFrame() {
    // ScanNow() clears the request, so several requests in one frame cost a single scan.
    if (scanRequested_) ScanNow();
}

// Points outside the area snap to the closest border cell; -1 means nothing has been scanned yet.
int NavGrid::CellIndexOf(Vec2 p) const {
    if (width_ == 0) return -1;
    int cx = std::clamp(static_cast<int>(std::floor((p.x - def_.area.x) / def_.cellSize)), 0, width_ - 1);
    int cy = std::clamp(static_cast<int>(std::floor((p.y - def_.area.y) / def_.cellSize)), 0, height_ - 1);
    return cy * width_ + cx;
}

Vec2 NavGrid::CellCentre(int index) const {
    int cx = index % width_, cy = index / width_;
    return {def_.area.x + (cx + 0.5f) * def_.cellSize, def_.area.y + (cy + 0.5f) * def_.cellSize};
}

bool NavGrid::IsWalkableCell(int cx, int cy) const {
    return Inside(cx, cy) && walkable_[static_cast<size_t>(cy) * width_ + cx];
}

// The area test comes first because CellIndexOf() would clamp an outside point onto a border cell
// and report that cell's state.
bool NavGrid::IsWalkable(Vec2 p) const {
    if (!scanned_ || !def_.area.Contains(p)) return false;
    return walkable_[CellIndexOf(p)] != 0;
}

// Searches square rings of growing size around the cell, comparing distances from the point itself
// rather than from the cell's centre. Ring 0 is skipped, so the cell itself is never returned.
int NavGrid::NearestWalkable(Vec2 p, int cell, int region) const {
    int cx = cell % width_, cy = cell / width_;
    int best = -1;
    float bestD = INF;
    int foundRing = -1;
    // Enough rings to cover the whole grid from any cell, even a corner.
    int maxRing = std::max(width_, height_);
    for (int r = 1; r <= maxRing; ++r) {
        // A cell on ring r is at least r - 1 cells away; once past the found one's reach, stop.
        if (foundRing >= 0 && static_cast<float>(r - 1) > static_cast<float>(foundRing) * SQRT2 + 1) break;
        // Top and bottom rows are walked fully; rows between them jump 2 * r to touch only the two
        // edges. Ring 2 is thus 5 + 3 * 2 + 5 = 16 cells.
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; x += (y == cy - r || y == cy + r) ? 1 : 2 * r) {
                if (!IsWalkableCell(x, y)) continue;
                int idx = y * width_ + x;
                if (region >= 0 && region_[idx] != region) continue;
                float d = (CellCentre(idx) - p).LengthSquared();
                if (d < bestD) {
                    bestD = d;
                    best = idx;
                }
                // Keeps the first ring with a hit. A hit on ring 3 reaches 3 * 1.414 + 1 = 5.24,
                // so rings up to 6 are still checked, as a diagonal hit can be farther than a
                // straight one further out.
                if (foundRing < 0) foundRing = r;
            }
    }
    return best;
}

// Visits the cells under the segment in order, crossing whichever grid line comes next. A segment
// that leaves the grid fails, since outside cells count as blocked.
bool NavGrid::LineOfSightCells(Vec2 a, Vec2 b) const {
    const float cs = def_.cellSize;
    float gx = (a.x - def_.area.x) / cs, gy = (a.y - def_.area.y) / cs;
    float hx = (b.x - def_.area.x) / cs, hy = (b.y - def_.area.y) / cs;
    int cx = static_cast<int>(std::floor(gx)), cy = static_cast<int>(std::floor(gy));
    int ex = static_cast<int>(std::floor(hx)), ey = static_cast<int>(std::floor(hy));
    float dx = hx - gx, dy = hy - gy;
    int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    // Fraction of the segment at which it meets the next vertical line. From 2.3 to 4.8 that is
    // 0.7 / 2.5 = 0.28, then one more line every 0.4. An axis without movement gets infinity and
    // is never stepped.
    float tMaxX = dx != 0 ? ((cx + (sx > 0 ? 1 : 0)) - gx) / dx : INF;
    float tMaxY = dy != 0 ? ((cy + (sy > 0 ? 1 : 0)) - gy) / dy : INF;
    float tDX = dx != 0 ? std::fabs(1.0f / dx) : INF, tDY = dy != 0 ? std::fabs(1.0f / dy) : INF;
    // Bounds the loop in case rounding steers the walk past the end cell; the final return then
    // reports no sight.
    int budget = std::abs(ex - cx) + std::abs(ey - cy) + 2;
    while (budget-- > 0) {
        if (!IsWalkableCell(cx, cy)) return false;
        if (cx == ex && cy == ey) return true;
        if (std::fabs(tMaxX - tMaxY) < 1e-5f) {
            // Exactly through a corner: both cells beside it must be open, as for a diagonal step.
            if (!IsWalkableCell(cx + sx, cy) || !IsWalkableCell(cx, cy + sy)) return false;
            cx += sx;
            cy += sy;
            tMaxX += tDX;
            tMaxY += tDY;
        } else if (tMaxX < tMaxY) {
            cx += sx;
            tMaxX += tDX;
        } else {
            cy += sy;
            tMaxY += tDY;
        }
    }
    return IsWalkableCell(ex, ey) && cx == ex && cy == ey;
}

bool NavGrid::HasLineOfSight(Vec2 a, Vec2 b) const {
    if (!scanned_) return false;
    return LineOfSightCells(a, b);
}

// Jump point search, in the variant that never cuts corners: runs of cells that offer no new choice
// are skipped, so only their ends enter the open list. On open ground and long corridors this is
// what keeps a search across the whole town well under a millisecond.
int NavGrid::JumpStraight(int p, int step, int side, int goal) const {
    // Takes and returns padded indices; -1 means the run hit a wall. `side` is the offset across
    // the run: a row for horizontal runs, 1 for vertical ones. Callers start one step past a free
    // cell, so looking back by `step` stays inside the array.
    const uint8_t* w = padded_.data();
    for (;; p += step) {
        if (!w[p]) return -1;
        if (p == goal) return p;
        // A side cell that opens up past a blocked one is a new way to turn.
        if ((w[p - side] && !w[p - step - side]) || (w[p + side] && !w[p - step + side])) return p;
    }
}

int NavGrid::JumpDiagonal(int p, int stepX, int stepY, int goal) const {
    const uint8_t* w = padded_.data();
    const int row = width_ + 2;
    for (;; p += stepX + stepY) {
        if (!w[p]) return -1;
        if (p == goal) return p;
        // A diagonal run stops where a straight run from it would find something. Only the fact
        // matters here; the place itself is found again when this cell is expanded.
        if (JumpStraight(p + stepX, stepX, row, goal) >= 0 || JumpStraight(p + stepY, stepY, 1, goal) >= 0)
            return p;
        if (!w[p + stepX] || !w[p + stepY]) return -1;  // the next diagonal step would cut a corner
    }
}

NavPath NavGrid::FindPath(Vec2 from, Vec2 to) {
    // Guarantees at least one cell, so the indices below are valid.
    if (!scanned_) ScanNow();
    NavPath out;
    const int start = CellIndexOf(from), goal = CellIndexOf(to);
    const int startFree = walkable_[start] ? start : NearestWalkable(from, start);
    if (startFree < 0) {
        out.points.push_back(from);  // nothing walkable anywhere: stay
        return out;
    }
    // The regions tell at once whether the target can be reached; if not, aim for the reachable cell
    // nearest to it instead of letting the search flood the whole region to find that out.
    const int region = region_[startFree];
    // Never -1: startFree lies in this region, and the rings cover the whole grid, so at least
    // that cell is found.
    const int goalFree =
        walkable_[goal] && region_[goal] == region ? goal : NearestWalkable(to, goal, region);
    const int gx = goalFree % width_, gy = goalFree / width_;
    const int paddedGoal = Padded(goalFree);

    // A new number makes all entries of earlier searches stale without clearing the arrays;
    // touch() resets a cell on first use.
    if (++search_ == 0) {  // the stamps wrapped: forget everything once
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        search_ = 1;
    }
    auto touch = [&](int c) {
        if (stamp_[c] != search_) {
            stamp_[c] = search_;
            cost_[c] = INF;
            parent_[c] = -1;
            closed_[c] = 0;
        }
    };
    // The standard heap keeps the largest on top, so the comparison is reversed to pop the
    // smallest f.
    auto later = [](const Open& a, const Open& b) { return a.f > b.f; };
    heap_.clear();
    touch(startFree);
    cost_[startFree] = 0;
    heap_.push_back({Octile(startFree % width_, startFree / width_, gx, gy), startFree});
    int dirs[8][2];
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        int c = heap_.back().cell;
        heap_.pop_back();
        // A cell is pushed again when a cheaper way to it turns up; the older, dearer entry is
        // dropped here.
        if (closed_[c]) continue;
        closed_[c] = 1;
        if (c == goalFree) break;
        const int cx = c % width_, cy = c / width_;
        // Directions worth trying from here, given how we came.
        int n = 0;
        auto add = [&](int dx, int dy) {
            dirs[n][0] = dx;
            dirs[n][1] = dy;
            ++n;
        };
        if (parent_[c] < 0) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) add(dx, dy);
        } else {
            // Only the signs matter, as a jump can span many cells: from (2, 5) to (7, 5) gives
            // direction (1, 0).
            const int px = parent_[c] % width_, py = parent_[c] / width_;
            const int dx = (cx > px) - (cx < px), dy = (cy > py) - (cy < py);
            if (dx && dy) {
                add(dx, 0);
                add(0, dy);
                add(dx, dy);
            } else if (dx) {
                // After a straight run the three backward directions are left out. The sideways
                // ones are needed because a turn past a wall starts beside its end, not diagonally
                // across the corner.
                add(dx, 0);
                add(dx, 1);
                add(dx, -1);
                add(0, 1);
                add(0, -1);
            } else {
                add(0, dy);
                add(1, dy);
                add(-1, dy);
                add(1, 0);
                add(-1, 0);
            }
        }
        for (int k = 0; k < n; ++k) {
            const int dx = dirs[k][0], dy = dirs[k][1];
            if (!Free(cx + dx, cy + dy)) continue;
            const int row = width_ + 2, from = Padded(c), stepX = dx, stepY = dy * row;
            int j;
            if (dx && dy) {
                // JumpDiagonal() checks corners only for the steps after its first cell, so the
                // first step is checked here.
                if (!Free(cx + dx, cy) || !Free(cx, cy + dy)) continue;
                j = JumpDiagonal(from + stepX + stepY, stepX, stepY, paddedGoal);
            } else {
                int step = stepX + stepY;
                j = JumpStraight(from + step, step, dx ? row : 1, paddedGoal);
            }
            if (j < 0) continue;
            j = Unpadded(j);
            touch(j);
            if (closed_[j]) continue;
            const int jx = j % width_, jy = j / width_;
            // Dividing removes the factor built into Octile(), so costs are true lengths and only
            // the estimate is stretched. Three diagonal steps cost 4.243.
            float g = cost_[c] + Octile(cx, cy, jx, jy) / 1.001f;
            if (g >= cost_[j]) continue;
            cost_[j] = g;
            parent_[j] = c;
            heap_.push_back({g + Octile(jx, jy, gx, gy), j});
            std::push_heap(heap_.begin(), heap_.end(), later);
        }
    }
    // The goal is in the start's region, so the search always gets there.
    const int end = goalFree;
    // False as well for a target outside the area, whose cell was clamped to the border.
    out.complete = goalFree == goal && def_.area.Contains(to);

    // Jump points back to the start, then every cell of each straight or diagonal run between them.
    std::vector<int> jumps;
    // Only startFree has no parent, so the chain ends there.
    for (int c = end; c != -1; c = parent_[c]) jumps.push_back(c);
    std::reverse(jumps.begin(), jumps.end());
    std::vector<int> cells{jumps.front()};
    for (size_t i = 1; i < jumps.size(); ++i) {
        int x = jumps[i - 1] % width_, y = jumps[i - 1] / width_;
        const int ex = jumps[i] % width_, ey = jumps[i] / width_;
        const int dx = (ex > x) - (ex < x), dy = (ey > y) - (ey < y);
        // Ends exactly on the next jump point because each run is purely straight or diagonal: (2,
        // 2) to (5, 5) adds (3, 3), (4, 4) and (5, 5).
        while (x != ex || y != ey) {
            x += dx;
            y += dy;
            cells.push_back(y * width_ + x);
        }
    }

    // String pulling: from each corner, go straight to the farthest point still in sight.
    std::vector<Vec2> ahead;
    // The first cell is left out because the walk starts from the real position, and the last
    // because the exact target may replace its centre.
    for (size_t i = 1; i + 1 < cells.size(); ++i) ahead.push_back(CellCentre(cells[i]));
    ahead.push_back(out.complete ? to : CellCentre(end));
    out.points.push_back(from);
    Vec2 anchor = from;
    // Sight from inside a blocked cell fails at once, so pulling starts from the free cell
    // instead.
    if (startFree != start) {
        anchor = CellCentre(startFree);
        out.points.push_back(anchor);
    }
    for (size_t i = 0; i < ahead.size();) {
        // The next point is accepted without a sight test, so the loop always advances. Looking
        // ahead ends at the first point out of sight.
        size_t j = i;
        while (j + 1 < ahead.size() && LineOfSightCells(anchor, ahead[j + 1])) ++j;
        // Avoids a zero-length leg, for instance when the target equals the start.
        if (ahead[j] != anchor) out.points.push_back(ahead[j]);
        anchor = ahead[j];
        i = j + 1;
    }
    return out;
}

}  // namespace engine
