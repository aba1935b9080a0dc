#include "engine/physics/MovingGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

// Cells far out are folded onto the edge of this range; both sides of a query fold alike, so a pair
// that meets still shares a cell.
constexpr float kCellLimit = 1 << 20;

struct CellRange {
    int64_t x0, y0, x1, y1;
    int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

int64_t CellOf(float v) {
    return int64_t(std::clamp(std::floor(v / MovingGrid::CELL), -kCellLimit, kCellLimit));
}

bool RangeOf(const b2AABB& box, CellRange& r) {
    if (!std::isfinite(box.lowerBound.x) || !std::isfinite(box.lowerBound.y) ||
        !std::isfinite(box.upperBound.x) || !std::isfinite(box.upperBound.y))
        return false;
    r = {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x),
         CellOf(box.upperBound.y)};
    return r.x0 <= r.x1 && r.y0 <= r.y1;
}

uint64_t Key(int64_t x, int64_t y) {
    return (uint64_t(uint32_t(int32_t(x))) << 32) | uint32_t(int32_t(y));
}

}  // namespace

void MovingGrid::Build(const std::vector<MovingBounds>& moving) {
    cells_.clear();
    large_.clear();
    count_ = moving.size();
    for (size_t i = 0; i < moving.size(); ++i) {
        CellRange r;
        if (!RangeOf(moving[i].box, r) || r.count() > MAX_CELLS) {
            large_.push_back(int(i));
            continue;
        }
        for (int64_t x = r.x0; x <= r.x1; ++x)
            for (int64_t y = r.y0; y <= r.y1; ++y) cells_.emplace_back(Key(x, y), int(i));
    }
    std::sort(cells_.begin(), cells_.end());
}

void MovingGrid::Near(const b2AABB& box, std::vector<int>& out) const {
    out.clear();
    CellRange r;
    // A query over more cells than there are entries filed is cheaper as all of them.
    if (!RangeOf(box, r) || r.count() > int64_t(cells_.size())) {
        for (size_t i = 0; i < count_; ++i) out.push_back(int(i));
        return;
    }
    out = large_;
    for (int64_t x = r.x0; x <= r.x1; ++x)
        for (int64_t y = r.y0; y <= r.y1; ++y) {
            const uint64_t k = Key(x, y);
            auto it = std::lower_bound(cells_.begin(), cells_.end(), std::pair<uint64_t, int>(k, -1));
            for (; it != cells_.end() && it->first == k; ++it) out.push_back(it->second);
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine::physics
