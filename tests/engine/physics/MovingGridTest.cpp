/*
 * Checks the broad-phase grid against brute force: random and hand-picked boxes go in through
 * Build, Near collects candidates for each query, and Meet, run on every entry, says which ones
 * had to be among them. The grid is also held to being selective, and to handling NaN bounds and
 * an empty rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/physics/MovingGrid.h"
#include "engine/physics/PieceBoxes.h"

using engine::physics::MovingBounds;
using engine::physics::MovingGrid;

namespace {

b2AABB Box(float x0, float y0, float x1, float y1) {
    b2AABB b;
    b.lowerBound.Set(x0, y0);
    b.upperBound.Set(x1, y1);
    return b;
}

}  // namespace

// The grid may offer more than meets, never less: every entry whose bounds meet a query's is offered,
// for small, cell-straddling, large, far-out and negative boxes.
TEST(MovingGrid, OffersEveryEntryThatMeetsTheQuery) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-60, 60), size(0, 3), big(0, 40);
    std::vector<MovingBounds> moving;
    for (int i = 0; i < 300; ++i) {
        const float x = at(rng), y = at(rng);
        const float w = i % 25 == 0 ? big(rng) : size(rng), h = i % 25 == 0 ? big(rng) : size(rng);
        moving.push_back({i, Box(x, y, x + w, y + h)});
    }
    // Floats near 4e9 are 256 apart, so adding 1 or 2 here changes nothing: this entry and its
    // query below both shrink to the same single point, beyond the range of a 32-bit int.
    moving.push_back({300, Box(4e9f, 4e9f, 4e9f + 1, 4e9f + 1)});
    moving.push_back({301, Box(0, 0, MovingGrid::CELL, MovingGrid::CELL)});  // on cell edges
    MovingGrid grid;
    grid.Build(moving);
    std::vector<int> near;
    std::vector<b2AABB> queries;
    for (int i = 0; i < 500; ++i) {
        const float x = at(rng), y = at(rng), w = i % 50 == 0 ? big(rng) : size(rng);
        queries.push_back(Box(x, y, x + w, y + w));
    }
    queries.push_back(Box(4e9f, 4e9f, 4e9f + 2, 4e9f + 2));
    queries.push_back(Box(-MovingGrid::CELL, -MovingGrid::CELL, 0, 0));
    size_t offered = 0, meeting = 0;
    for (const b2AABB& q : queries) {
        grid.Near(q, near);
        // The duplicate check and the binary search below both rely on ascending order.
        ASSERT_TRUE(std::is_sorted(near.begin(), near.end()));
        ASSERT_EQ(std::adjacent_find(near.begin(), near.end()), near.end()) << "each once";
        for (size_t k = 0; k < moving.size(); ++k)
            if (engine::physics::Meet(moving[k].box, q)) {
                ++meeting;
                // Each entry was given its own position in the vector as its number, so k can be
                // looked up directly.
                EXPECT_TRUE(std::binary_search(near.begin(), near.end(), int(k)))
                    << "entry " << k << " meets the query but was not offered";
            }
        offered += near.size();
    }
    // With 502 queries and 302 entries the limit is 15160 offers, about 30 per query.
    EXPECT_LT(offered, queries.size() * moving.size() / 10) << "a grid offers far fewer than all";
    EXPECT_GT(meeting, 0u);
}

TEST(MovingGrid, BoundsThatAreNotFiniteAreOfferedToEveryQuery) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<MovingBounds> moving{{0, Box(0, 0, 1, 1)}, {1, Box(nan, 0, 1, 1)}};
    MovingGrid grid;
    grid.Build(moving);
    std::vector<int> near;
    grid.Near(Box(50, 50, 51, 51), near);
    EXPECT_EQ(near, std::vector<int>{1});
    grid.Near(Box(nan, nan, nan, nan), near);
    EXPECT_EQ(near, (std::vector<int>{0, 1}));
    // The vector still holds 0 and 1 from the last query, so this needs Build to drop the old
    // entries, the NaN one included, and Near to clear its output.
    grid.Build({});
    grid.Near(Box(0, 0, 1, 1), near);
    EXPECT_TRUE(near.empty());
}
