/*
 * Turns a picture, its pivot and the object's transform into a rectangle in the world, and enters
 * the sprite in the render system only while it is enabled. Place does the geometry afresh on each
 * call and bounds() keeps just the box from it, so no result here can go stale.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool SpriteRenderer::Place(SpritePlacement& out) const {
    if (!picture_ || picture_->width() <= 0 || picture_->height() <= 0) return false;
    const GameObject* go = gameObject();
    Vec2 scale = go->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec2 art = picture_->worldSize();
    Vec2 piv = picture_->pivot;
    out.pivot = go->position().xy();
    // The sign goes into the mirror flags, while the offset below keeps it: art 4 wide with pivot
    // x 0 and scale -1 gets size 4 and offset -2, left of the pivot.
    out.size = {std::fabs(art.x * scale.x), std::fabs(art.y * scale.y)};
    out.mirrorX = scale.x < 0;
    out.mirrorY = scale.y < 0;
    out.degrees = go->rotation();
    // The picture's centre relative to the pivot; a negative scale puts it on the other side.
    Vec2 off{(0.5f - piv.x) * art.x * scale.x, (0.5f - piv.y) * art.y * scale.y};
    float hw = out.size.x * 0.5f, hh = out.size.y * 0.5f;
    if (out.degrees == 0) {
        out.centre = out.pivot + off;
        out.bounds = {out.centre.x - hw, out.centre.y - hh, out.size.x, out.size.y};
        return true;
    }
    float rad = out.degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    out.centre = out.pivot + Vec2{off.x * c - off.y * s, off.x * s + off.y * c};
    // Half extents of the box around the turned rectangle: halves of 2 and 1 at 90 degrees give
    // about 1 and 2.
    float ex = std::fabs(hw * c) + std::fabs(hh * s), ey = std::fabs(hw * s) + std::fabs(hh * c);
    out.bounds = {out.centre.x - ex, out.centre.y - ey, ex * 2, ey * 2};
    return true;
}

Rect SpriteRenderer::bounds() const {
    SpritePlacement p;
    if (!Place(p)) return {};
    return p.bounds;
}

void SpriteRenderer::OnEnable() {
    if (auto* rs = runtime().GetSystem<RenderSystem>()) rs->Add(this);
}

void SpriteRenderer::OnDisable() {
    if (auto* rs = runtime().GetSystem<RenderSystem>()) rs->Remove(this);
}

}  // namespace engine
