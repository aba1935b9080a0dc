/*
 * Checks the geometry behind key focus on plain rectangles, without a canvas or input. NextFocus
 * gets the rectangles, the index of the focused one and a direction, and returns the index to go
 * to. FirstFocus picks the starting index when nothing is focused yet. The cases share three
 * layouts, and an answer is a position in the layout's list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FocusNavigation.h"

namespace {

using engine::Rect;
using engine::ui::FirstFocus;
using engine::ui::NavDirection;
using engine::ui::NextFocus;

// Screen pixels, y down.
struct Case {
    const char* what;
    std::vector<Rect> rects;
    // Index into rects of the widget that has the focus.
    int from;
    NavDirection push;
    // Equal to from when the focus should stay, as nothing lies that way or no direction is
    // pushed.
    int expected;
};

class NextFocusTable : public ::testing::TestWithParam<Case> {};

TEST_P(NextFocusTable, GoesToTheNearestWidgetThatWay) {
    const Case& c = GetParam();
    EXPECT_EQ(NextFocus(c.rects, c.from, c.push), c.expected) << c.what;
}

// A 2 × 2 grid: 0 1 / 2 3.
const std::vector<Rect> kGrid{
    {100, 100, 200, 80}, {400, 100, 200, 80}, {100, 300, 200, 80}, {400, 300, 200, 80}};
// A column of three and a close-button up in the corner.
const std::vector<Rect> kWindow{
    {800, 400, 300, 90}, {800, 520, 300, 90}, {800, 640, 300, 90}, {1300, 250, 80, 80}};
// A row where the next in line is far and one a little down and aside is near.
const std::vector<Rect> kRow{{100, 500, 100, 80}, {900, 500, 100, 80}, {260, 640, 100, 80}};

// In kRow, going right from 0, widget 1 is 700 pixels away but level with it, while widget 2 is
// only 60 away but starts 60 below its bottom edge; the level one wins. In kWindow the corner
// button shares no columns or rows with the others, yet it is still reached by Up from 0 and Right
// from 1.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NextFocusTable,
    ::testing::Values(Case{"grid right", kGrid, 0, NavDirection::Right, 1},
                      Case{"grid down", kGrid, 0, NavDirection::Down, 2},
                      Case{"grid left", kGrid, 3, NavDirection::Left, 2},
                      Case{"grid up", kGrid, 3, NavDirection::Up, 1},
                      Case{"grid edge stays", kGrid, 1, NavDirection::Right, 1},
                      Case{"grid top edge stays", kGrid, 0, NavDirection::Up, 0},
                      Case{"column down", kWindow, 0, NavDirection::Down, 1},
                      Case{"column down skips none", kWindow, 1, NavDirection::Down, 2},
                      Case{"column up", kWindow, 2, NavDirection::Up, 1},
                      Case{"off the column up reaches the corner", kWindow, 0, NavDirection::Up, 3},
                      Case{"corner down comes back to the column", kWindow, 3, NavDirection::Down, 0},
                      Case{"column right reaches the corner", kWindow, 1, NavDirection::Right, 3},
                      Case{"the row wins over a nearer one aside", kRow, 0, NavDirection::Right, 1},
                      Case{"down takes the one below", kRow, 0, NavDirection::Down, 2},
                      Case{"no direction stays", kGrid, 2, NavDirection::None, 2},
                      Case{"a lone widget stays", {{0, 0, 10, 10}}, 0, NavDirection::Down, 0}));

TEST(FirstFocus, ReadsTopToBottomThenLeftToRight) {
    // Widgets 0 and 1 share the top edge 100, so the left one decides.
    EXPECT_EQ(FirstFocus(kGrid), 0);
    // Its top is 250 against 400 for the column, which outweighs being last in the list and
    // furthest right.
    EXPECT_EQ(FirstFocus(kWindow), 3) << "the corner button is the highest";
    // Tops a few pixels apart are one row: the left one comes first.
    EXPECT_EQ(FirstFocus(std::vector<Rect>{{500, 102, 10, 10}, {100, 100, 10, 10}}), 1);
    // With no widgets there is no index to give, so callers must check for -1 before using the
    // result.
    EXPECT_EQ(FirstFocus(std::vector<Rect>{}), -1);
}

}  // namespace
