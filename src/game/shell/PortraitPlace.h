#pragma once
// Where a widget goes when its window is arranged for a portrait canvas, for the windows whose
// landscape arrangement would waste a phone held upright (two columns side by side, a row of small
// buttons under a wide panel). The window states it in its Build, beside the landscape place:
//
//   PortraitPlace::Set(panel, [](UiBuilder& p) { p.Anchor(anchor::Center).Size(1000, 1640); });
//
// The arrangement runs on the widget's own builder and only its rectangle is kept (anchors, pivot,
// offsets: canvas units before the portrait scale); the widget keeps its landscape place until the
// canvas turns. PortraitFit, on the window's root, switches every widget that has one between its two
// places and grows both by the window's portrait scale; a widget without one keeps its landscape
// place, grown.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
class UiBuilder;
}  // namespace engine::ui

namespace game {

class PortraitPlace : public engine::Component {
  public:
    // A rectangle's place in its parent, as RectTransform holds it.
    struct Placement {
        engine::Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
        static Placement Of(const engine::ui::RectTransform& rect);
        // Puts the rectangle there with its offsets multiplied by `scale`.
        void ApplyTo(engine::ui::RectTransform& rect, float scale) const;
    };
    Placement portrait{};

    // Records where `arrange` puts the widget as its portrait place, then puts it back. Calling it
    // again replaces the earlier portrait place.
    static void Set(const engine::ui::UiBuilder& widget,
                    const std::function<void(engine::ui::UiBuilder&)>& arrange);
};

}  // namespace game
