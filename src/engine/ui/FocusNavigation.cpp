#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

Vec2 Unit(NavDirection d) {
    switch (d) {
        case NavDirection::Left:
            return {-1, 0};
        case NavDirection::Right:
            return {1, 0};
        case NavDirection::Up:
            return {0, -1};
        case NavDirection::Down:
            return {0, 1};
        case NavDirection::None:
            break;
    }
    return {};
}

// Whether the two rectangles share some of the axis across the direction (the same row for a
// sideways push, the same column for an up or down one).
bool OverlapAcross(Rect a, Rect b, NavDirection d) {
    if (d == NavDirection::Left || d == NavDirection::Right) return a.y < b.yMax() && b.y < a.yMax();
    return a.x < b.xMax() && b.x < a.xMax();
}

}  // namespace

int NextFocus(std::span<const Rect> rects, int from, NavDirection direction) {
    if (from < 0 || from >= int(rects.size())) return from;
    Vec2 u = Unit(direction);
    if (u.x == 0 && u.y == 0) return from;
    Rect a = rects[size_t(from)];
    Vec2 ca = a.center();
    int best = from;
    float bestScore = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (int(i) == from) continue;
        Vec2 d = rects[i].center() - ca;
        float along = d.x * u.x + d.y * u.y;
        if (along <= 1) continue;  // beside or behind
        float across = std::abs(d.x * u.y - d.y * u.x);
        // A widget in the same row or column wins over one beside it that is only a little nearer;
        // off the row, sideways distance weighs double so the focus goes where the push points.
        float score =
            OverlapAcross(a, rects[i], direction) ? along + across * 0.25f : along + across * 2 + 1e4f;
        if (score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best;
}

int FirstFocus(std::span<const Rect> rects) {
    int best = -1;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (best < 0) {
            best = int(i);
            continue;
        }
        Rect r = rects[i], b = rects[size_t(best)];
        // Rows are told apart by their tops, with a little slack for widgets that do not line up.
        bool higher = r.y < b.y - 4;
        bool sameRow = std::abs(r.y - b.y) <= 4;
        if (higher || (sameRow && r.x < b.x)) best = int(i);
    }
    return best;
}

}  // namespace engine::ui
