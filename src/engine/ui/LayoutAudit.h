#pragma once
// Finds what a reader would call a broken layout, on a canvas that has been laid out: widgets drawn
// over each other, widgets off the screen or outside the panel that holds them, text that does not
// fit its rectangle, and characters the text's font cannot draw. Windows and the gallery run it in
// tests at several window sizes, so a longer translation or a new screen shape shows up as a named
// fault instead of a screenshot nobody looked at.
//
// What counts as content: texts, images without children, and controls (buttons, sliders,
// dropdowns, the joystick) with everything inside them taken as part of the control. Not faults:
// content stacked on exactly the same rectangle (a fill over its faint copy), content cut by a
// clipping parent (rows of a scroll view), and layers as large as the canvas (backgrounds, the
// catcher behind an open dropdown list).
#include <string>
#include <vector>

namespace engine::ui {

class Canvas;
class Text;

enum class LayoutFault {
    OffScreen,     // content beyond the screen's edge
    OutsidePanel,  // content sticking out of the panel or frame that holds it
    Overlap,       // two pieces of content drawn over each other
    TextTooBig,    // a text that needs more room than its rectangle
    MissingGlyph,  // a character the text's font cannot draw
};

struct LayoutProblem {
    std::string widget;   // path of names from the canvas ("galleryPage/textPanel/titleText")
    std::string message;  // starts with the widget's path
    LayoutFault fault = LayoutFault::Overlap;
};

class LayoutAudit {
  public:
    // Call after Canvas::Layout. An empty result means the screen is clean. Objects named in
    // `decorations` (and everything under them) are left out: art meant to overlap an edge, such as
    // a paw peeking over a panel's corner.
    static std::vector<LayoutProblem> Check(const Canvas& canvas,
                                            const std::vector<std::string>& decorations = {});
    // One text against its own laid-out rectangle, as Check judges every text: wider than its box
    // when it does not wrap, taller than its box unless its height follows the text, and characters
    // its font cannot draw. `path` names it in the messages; nothing for a text on no canvas. Lets a
    // tool try many lines in one box without walking the whole canvas for each.
    static std::vector<LayoutProblem> CheckText(const Text& text, const std::string& path);
};

}  // namespace engine::ui
