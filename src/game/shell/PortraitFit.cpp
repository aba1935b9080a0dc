/*
 * Scales a subtree of interface widgets for a portrait canvas and restores it when the shape
 * changes back. Awake records the base layout values, PreLayout picks scale and shape from the
 * canvas size, and Apply writes the results when either has changed. Apply works from the recorded
 * values, not the current ones, so repeated switches do not accumulate. Adopt does the same for a
 * subtree built later, under the nearest ancestor that has this component.
 */
#include "game/shell/PortraitFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace game {

// Appends the subtree's current values as the base for later scaling, so it must run before they
// are scaled. The four outputs are the list sizes before appending: with 12 rectangles held and 3
// added, rects is 12, and an Apply from there touches only the new ones.
void PortraitFit::Record(engine::GameObject* subtree, size_t& rects, size_t& fonts, size_t& corners,
                         size_t& stacks) {
    rects = rects_.size();
    fonts = fonts_.size();
    corners = corners_.size();
    stacks = stacks_.size();
    std::vector<engine::ui::RectTransform*> found;
    subtree->GetComponentsInChildren(found, true);
    for (engine::ui::RectTransform* r : found)
        rects_.push_back(
            {r, PortraitPlace::Placement::Of(*r), r->gameObject()->GetComponent<PortraitPlace>()});
    std::vector<engine::ui::Text*> texts;
    subtree->GetComponentsInChildren(texts, true);
    for (engine::ui::Text* t : texts) fonts_.emplace_back(t, t->fontSize);
    std::vector<engine::ui::Image*> images;
    subtree->GetComponentsInChildren(images, true);
    for (engine::ui::Image* i : images)
        if (i->type == engine::ui::ImageType::Sliced) corners_.emplace_back(i, i->borderScale);
    std::vector<engine::ui::VerticalLayout*> layouts;
    subtree->GetComponentsInChildren(layouts, true);
    for (engine::ui::VerticalLayout* v : layouts)
        stacks_.push_back({v, v->spacing, v->paddingLeft, v->paddingRight, v->paddingTop, v->paddingBottom});
}

void PortraitFit::Awake() {
    size_t r, f, c, s;
    Record(gameObject(), r, f, c, s);
}

void PortraitFit::Adopt(engine::GameObject* built) {
    if (!built) return;
    for (engine::GameObject* up = built->parent(); up; up = up->parent()) {
        auto* fit = up->GetComponent<PortraitFit>();
        if (!fit) continue;
        size_t r, f, c, s;
        fit->Record(built, r, f, c, s);
        // At scale 1 in landscape the recorded values are already right. The shape is tested as
        // well as the scale because a portrait scale of 1 still has to move rectangles that have a
        // PortraitPlace.
        if (fit->applied_ != 1 || fit->portrait_) fit->Apply(fit->applied_, fit->portrait_, r, f, c, s);
        return;
    }
}

void PortraitFit::PreLayout(float /*width*/) {
    engine::ui::Canvas* c = canvas();
    if (!c) return;
    engine::Vec2 size = c->canvasSize();
    // Equality counts as portrait: with a portraitAspect of 1.5, a canvas of 1000 by 1500 is
    // portrait and one of 1000 by 1499 is not.
    const bool portrait = size.y >= size.x * portraitAspect;
    const float scale = portrait ? portraitScale : 1.0f;
    if (scale != applied_ || portrait != portrait_) Apply(scale, portrait);
}

void PortraitFit::Apply(float scale, bool portrait, size_t rects, size_t fonts, size_t corners,
                        size_t stacks) {
    applied_ = scale;
    portrait_ = portrait;
    for (size_t i = rects; i < rects_.size(); ++i) {
        const Rect& o = rects_[i];
        // A rectangle with its own portrait placement gets a whole placement in either shape, so
        // going back to landscape also undoes what the portrait one set.
        if (o.place) {
            (portrait ? o.place->portrait : o.landscape).ApplyTo(*o.rect, scale);
            continue;
        }
        // Only the offsets: a list may have set the anchors of its rows since.
        o.rect->offsetMin = {o.landscape.offsetMin.x * scale, o.landscape.offsetMin.y * scale};
        o.rect->offsetMax = {o.landscape.offsetMax.x * scale, o.landscape.offsetMax.y * scale};
    }
    // A font recorded at 40 becomes 60 at scale 1.5 and exactly 40 again at scale 1.
    for (size_t i = fonts; i < fonts_.size(); ++i) fonts_[i].first->fontSize = fonts_[i].second * scale;
    for (size_t i = corners; i < corners_.size(); ++i)
        corners_[i].first->borderScale = corners_[i].second * scale;
    for (size_t i = stacks; i < stacks_.size(); ++i) {
        const Stack& s = stacks_[i];
        s.layout->spacing = s.spacing * scale;
        s.layout->paddingLeft = s.left * scale;
        s.layout->paddingRight = s.right * scale;
        s.layout->paddingTop = s.top * scale;
        s.layout->paddingBottom = s.bottom * scale;
    }
}

}  // namespace game
