#pragma once
// Where a push of the arrows, the d-pad or the stick takes the focus: to the nearest rectangle that
// lies in the pushed direction, preferring one in the same row (or column) over a nearer one beside
// it. Rectangles are in output pixels, y down, as widgets report them.
#include <span>

#include "engine/core/Math.h"

namespace engine::ui {

enum class NavDirection { None, Left, Right, Up, Down };

// The index of the rectangle the focus moves to from `rects[from]`; `from` itself when nothing lies
// that way (the focus stops at the edge rather than wrapping round).
int NextFocus(std::span<const Rect> rects, int from, NavDirection direction);

// The rectangle a focus starts on when a window gets it: the top-most, then the left-most (reading
// order). -1 when there is none.
int FirstFocus(std::span<const Rect> rects);

}  // namespace engine::ui
