#include "game/shell/PortraitFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void PortraitFit::Awake() {
    std::vector<engine::ui::RectTransform*> rects;
    gameObject()->GetComponentsInChildren(rects, true);
    for (engine::ui::RectTransform* r : rects) rects_.push_back({r, r->offsetMin, r->offsetMax});
    std::vector<engine::ui::Text*> texts;
    gameObject()->GetComponentsInChildren(texts, true);
    for (engine::ui::Text* t : texts) fonts_.emplace_back(t, t->fontSize);
    std::vector<engine::ui::Image*> images;
    gameObject()->GetComponentsInChildren(images, true);
    for (engine::ui::Image* i : images)
        if (i->type == engine::ui::ImageType::Sliced) corners_.emplace_back(i, i->borderScale);
}

void PortraitFit::PreLayout(float /*width*/) {
    engine::ui::Canvas* c = canvas();
    if (!c) return;
    engine::Vec2 size = c->canvasSize();
    float scale = size.y >= size.x * portraitAspect ? portraitScale : 1.0f;
    if (scale != applied_) Apply(scale);
}

void PortraitFit::Apply(float scale) {
    applied_ = scale;
    for (const Offsets& o : rects_) {
        o.rect->offsetMin = {o.offsetMin.x * scale, o.offsetMin.y * scale};
        o.rect->offsetMax = {o.offsetMax.x * scale, o.offsetMax.y * scale};
    }
    for (auto& [text, size] : fonts_) text->fontSize = size * scale;
    for (auto& [image, corner] : corners_) image->borderScale = corner * scale;
}

}  // namespace game
