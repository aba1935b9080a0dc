/*
 * Turns an arrangement written as builder calls into a stored placement: it runs the calls on the
 * live widget, reads the rectangle back and restores the one that was there.
 */
#include "game/shell/PortraitPlace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

PortraitPlace::Placement PortraitPlace::Placement::Of(const engine::ui::RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.offsetMin, rect.offsetMax};
}

void PortraitPlace::Placement::ApplyTo(engine::ui::RectTransform& rect, float scale) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    // Anchors and pivot are fractions, so only offsets grow: at scale 1.35 an offset of 100
    // becomes 135.
    rect.offsetMin = {offsetMin.x * scale, offsetMin.y * scale};
    rect.offsetMax = {offsetMax.x * scale, offsetMax.y * scale};
}

void PortraitPlace::Set(const engine::ui::UiBuilder& widget,
                        const std::function<void(engine::ui::UiBuilder&)>& arrange) {
    engine::ui::RectTransform* rect = widget.rect();
    if (!rect) return;
    const Placement landscape = Placement::Of(*rect);
    engine::ui::UiBuilder b = widget;
    arrange(b);
    auto* place = widget.Get<PortraitPlace>();
    if (!place) place = widget.object()->AddComponent<PortraitPlace>();
    place->portrait = Placement::Of(*rect);
    // Only the rectangle is put back; anything else `arrange` changed on the widget stays changed.
    landscape.ApplyTo(*rect, 1);
}

}  // namespace game
