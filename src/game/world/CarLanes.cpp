/*
 * Answers geometric questions about lanes kept as lines of points, and works out where they cross.
 * IsClear tests the legs against a box around the point, and NearestClear repeats that test on
 * growing rings. Crossings are found on demand: Add marks them stale, and the next Crossings or
 * crossingCount call rebuilds them in FindCrossings. Lane indices are not checked, and legs must
 * have a length, since the crossing search divides by it.
 */
#include "game/world/CarLanes.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the segment a–b passes through the box [lo, hi] (Liang–Barsky clipping).
bool SegmentTouchesBox(Vec2 a, Vec2 b, Vec2 lo, Vec2 hi) {
    // t0 to t1 is the part of the segment inside the sides tested so far. It starts as the whole
    // segment, and the box is missed once it turns empty; merely touching an edge still counts.
    float t0 = 0, t1 = 1;
    const Vec2 d = b - a;
    // For (0,0)–(4,0) and a box from (1,-1) to (3,1), the left side gives t0 = -1/-4 = 0.25 and
    // the right side t1 = 3/4, so the segment is inside from 0.25 to 0.75.
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - lo.x, hi.x - a.x, a.y - lo.y, hi.y - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this side and lies beyond it, so it can never enter.
            if (q[i] < 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

// Parameters (0..1) of the closest points of segments p1–q1 and p2–q2.
void ClosestOnSegments(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2, float& s, float& t) {
    const Vec2 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    const float c = Dot(d1, r), b = Dot(d1, d2);
    const float denom = a * e - b * b;
    // denom is 0 for parallel segments, where s = 0 serves as a starting point.
    s = denom > 1e-9f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    // The point of the second segment's line nearest to s. When it falls past an end, t is pinned
    // to that end and s is worked out again for it.
    t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

// One lane's side of a place where two legs meet; each such place adds a pair, one per lane,
// sharing the same `at`.
struct Meet {
    int lane;
    float distance;
    Vec2 at;
    int group;  // union-find parent among meets
};

// Follows the parents up to the entry that is its own parent, pointing visited entries at their
// grandparents so later searches are shorter.
int Root(std::vector<Meet>& meets, int i) {
    while (meets[size_t(i)].group != i) {
        meets[size_t(i)].group = meets[size_t(meets[size_t(i)].group)].group;
        i = meets[size_t(i)].group;
    }
    return i;
}

}  // namespace

int CarLanes::Add(CarLane lane) {
    lanes_.push_back(std::move(lane));
    crossingsDirty_ = true;
    return int(lanes_.size()) - 1;
}

float CarLanes::Length(int lane) const {
    const std::vector<Vec2>& p = lanes_[size_t(lane)].points;
    float length = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) length += Vec2::Distance(p[i], p[i + 1]);
    return length;
}

Vec2 CarLanes::PointAt(int lane, float distance) const {
    const std::vector<Vec2>& p = lanes_[size_t(lane)].points;
    if (distance <= 0 || p.size() < 2) return p.empty() ? Vec2{} : p.front();
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const float leg = Vec2::Distance(p[i], p[i + 1]);
        // With legs of 3 and 4, distance 5 leaves 2 for the second leg and lands halfway along it.
        // The distance is above 0 here, so the leg divided by is too.
        if (distance <= leg) return p[i] + (p[i + 1] - p[i]) * (distance / leg);
        distance -= leg;
    }
    return p.back();
}

Vec2 CarLanes::HeadingAt(int lane, float distance) const {
    const std::vector<Vec2>& p = lanes_[size_t(lane)].points;
    if (p.size() < 2) return {};
    // The last leg is left out of the loop, so a distance at or past the end gets its heading.
    // Exactly at a corner the leg ahead counts.
    for (size_t i = 0; i + 2 < p.size(); ++i) {
        const float leg = Vec2::Distance(p[i], p[i + 1]);
        if (distance < leg) return (p[i + 1] - p[i]).Normalized();
        distance -= leg;
    }
    return (p[p.size() - 1] - p[p.size() - 2]).Normalized();
}

bool CarLanes::IsClear(Vec2 p, float margin) const {
    for (const CarLane& lane : lanes_) {
        // A car at q covers [q.x ± w/2] × [q.y, q.y + h]: it touches the body at p exactly when q lies in
        // this box around p, so the lane is clear when its route misses the box.
        const Vec2 half{lane.hitSize.x * 0.5f + margin, 0};
        // For a 1.3 by 0.7 car, margin 0.2 and p at the origin, the box runs from (-0.85, -0.9) to
        // (0.85, 0.2). It reaches further down than up because the car stands above its route
        // point.
        const Vec2 lo{p.x - half.x, p.y - lane.hitSize.y - margin};
        const Vec2 hi{p.x + half.x, p.y + margin};
        for (size_t i = 0; i + 1 < lane.points.size(); ++i)
            if (SegmentTouchesBox(lane.points[i], lane.points[i + 1], lo, hi)) return false;
    }
    return true;
}

std::optional<Vec2> CarLanes::NearestClear(Vec2 from, float margin, float reach, Vec2 preferred,
                                           const std::function<bool(Vec2)>& accept, float step) const {
    auto fits = [&](Vec2 p) { return IsClear(p, margin) && (!accept || accept(p)); };
    if (fits(from)) return from;
    const float twoPi = 2 * 3.14159265f;
    const float start = (preferred.x == 0 && preferred.y == 0) ? 0.0f : std::atan2(preferred.y, preferred.x);
    std::vector<char> clear;
    // The small slack keeps rounding from dropping the ring that lies exactly at `reach`.
    for (int ring = 1; float(ring) * step <= reach + 1e-4f; ++ring) {
        const float r = float(ring) * step;
        // Enough directions that neighbours on the ring lie about a step apart; direction 0 is the
        // preferred one.
        const int n = std::clamp(int(std::ceil(twoPi * r / step)), 16, 256);
        auto at = [&](int k) {
            const float angle = start + twoPi * float(k) / float(n);
            return Vec2{from.x + r * std::cos(angle), from.y + r * std::sin(angle)};
        };
        clear.assign(size_t(n), 0);
        // Any blocked direction will do as the place to start the walk below: no clear arc is then
        // cut in two where the indices wrap, and measuring an arc is sure to stop.
        int blocked = -1;
        for (int k = 0; k < n; ++k) {
            clear[size_t(k)] = fits(at(k)) ? 1 : 0;
            if (!clear[size_t(k)]) blocked = k;
        }
        if (blocked < 0) return at(0);
        // The first ring that reaches clear ground touches it in short arcs: the middle of an arc points
        // straight at the nearest clear spot, where the arc's ends only graze it. Of several arcs, the one
        // nearest the preferred direction.
        int best = -1, bestOff = n;
        for (int i = 1; i <= n; ++i) {
            const int first = (blocked + i) % n;
            // Only the first direction of an arc passes: clear, with a blocked one before it.
            if (!clear[size_t(first)] || clear[size_t((first + n - 1) % n)]) continue;
            int length = 0;
            while (clear[size_t((first + length) % n)]) ++length;
            // With n = 16 and an arc over 14, 15, 0 and 1, the length is 4 and the middle is 15,
            // one step from the preferred direction.
            const int middle = (first + (length - 1) / 2) % n;
            const int off = std::min(middle, n - middle);
            if (off < bestOff || (off == bestOff && middle < best)) {
                best = middle;
                bestOff = off;
            }
        }
        if (best >= 0) return at(best);
    }
    return std::nullopt;
}

const std::vector<std::vector<CarCrossingZone>>& CarLanes::Crossings() const {
    // The rebuild replaces the lists, so references into them must not be kept across an Add.
    if (crossingsDirty_) FindCrossings();
    return zones_;
}

int CarLanes::crossingCount() const {
    if (crossingsDirty_) FindCrossings();
    return crossingCount_;
}

void CarLanes::FindCrossings() const {
    crossingsDirty_ = false;
    std::vector<Meet> meets;
    // Each meet starts as its own group: its parent is the index it is about to take.
    auto addMeet = [&meets](int lane, float distance, Vec2 at) {
        meets.push_back({lane, distance, at, int(meets.size())});
    };
    for (int i = 0; i < size(); ++i) {
        for (int j = i + 1; j < size(); ++j) {
            const std::vector<Vec2>& a = lanes_[size_t(i)].points;
            const std::vector<Vec2>& b = lanes_[size_t(j)].points;
            float alongA = 0;
            for (size_t u = 0; u + 1 < a.size(); ++u) {
                const float legA = Vec2::Distance(a[u], a[u + 1]);
                const Vec2 da = (a[u + 1] - a[u]) * (1 / legA);
                float alongB = 0;
                for (size_t v = 0; v + 1 < b.size(); ++v) {
                    const float legB = Vec2::Distance(b[v], b[v + 1]);
                    const Vec2 db = (b[v + 1] - b[v]) * (1 / legB);
                    // Lanes side by side, or one lane driven by two cars, are not crossings: the cars
                    // there keep their distance by following.
                    if (std::abs(Cross(da, db)) >= 0.5f) {
                        float s, t;
                        ClosestOnSegments(a[u], a[u + 1], b[v], b[v + 1], s, t);
                        const Vec2 pa = a[u] + (a[u + 1] - a[u]) * s;
                        const Vec2 pb = b[v] + (b[v + 1] - b[v]) * t;
                        if (Vec2::Distance(pa, pb) < MEET_REACH) {
                            const Vec2 mid = (pa + pb) * 0.5f;
                            addMeet(i, alongA + s * legA, mid);
                            addMeet(j, alongB + t * legB, mid);
                            // Hangs the second meet of the pair under the first, so both lanes
                            // share one crossing from the start.
                            meets.back().group = int(meets.size()) - 2;
                        }
                    }
                    alongB += legB;
                }
                alongA += legA;
            }
        }
    }
    // Joining is carried along chains: meets at 0, 2 and 4 on a line become one crossing, though
    // the outer two are further apart than CROSSING_JOIN.
    for (size_t m = 0; m < meets.size(); ++m)
        for (size_t n = m + 1; n < meets.size(); ++n)
            if (Vec2::Distance(meets[m].at, meets[n].at) < CROSSING_JOIN)
                meets[size_t(Root(meets, int(n)))].group = Root(meets, int(m));

    // Number the crossings in order of their first meet, so the same town always numbers them alike.
    std::vector<int> number(meets.size(), -1);
    crossingCount_ = 0;
    for (size_t m = 0; m < meets.size(); ++m) {
        const int root = Root(meets, int(m));
        if (number[size_t(root)] < 0) number[size_t(root)] = crossingCount_++;
    }
    // Every lane gets a list, empty if it crosses nothing, so callers can index by lane.
    zones_.assign(lanes_.size(), {});
    for (size_t m = 0; m < meets.size(); ++m) {
        const Meet& meet = meets[m];
        const int crossing = number[size_t(Root(meets, int(m)))];
        std::vector<CarCrossingZone>& zones = zones_[size_t(meet.lane)];
        auto it = std::find_if(zones.begin(), zones.end(),
                               [crossing](const CarCrossingZone& z) { return z.crossing == crossing; });
        // On a lane 10 long that meets one crossing at 1 and 4, the stretches 0–2.7 and 2.3–5.7
        // merge into 0–5.7. Clamping keeps a zone within the lane.
        const float enter = std::max(meet.distance - CROSSING_CLEARANCE, 0.0f);
        const float exit = std::min(meet.distance + CROSSING_CLEARANCE, Length(meet.lane));
        if (it == zones.end()) {
            zones.push_back({crossing, enter, exit});
        } else {
            it->enter = std::min(it->enter, enter);
            it->exit = std::max(it->exit, exit);
        }
    }
    // Meets were gathered by lane pair, not by distance, so the order along the lane has to be
    // made here.
    for (std::vector<CarCrossingZone>& zones : zones_)
        std::sort(zones.begin(), zones.end(),
                  [](const CarCrossingZone& a, const CarCrossingZone& b) { return a.enter < b.enter; });
}

}  // namespace game
