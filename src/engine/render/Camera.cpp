/*
 * Maps between screen pixels and world units around the camera object's position, and keeps the
 * camera listed in the RenderSystem while it is enabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vec2 Camera::ScreenToWorld(Vec2 screenPx, IntSize screen) const {
    Vec2 c = gameObject()->position().xy();
    float ppu = PixelsPerUnit(screen);
    // Written as a negation so that a NaN scale is caught along with zero, which an output of
    // height 0 gives.
    if (!(ppu > 0)) return c;
    // At 1920×1080 and 100 pixels a unit, pixel (1060, 440) is one unit right of and one above the
    // centre.
    return {c.x + (screenPx.x - screen.w * 0.5f) / ppu, c.y - (screenPx.y - screen.h * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, IntSize screen) const {
    Vec2 c = gameObject()->position().xy();
    float ppu = PixelsPerUnit(screen);
    return {screen.w * 0.5f + (world.x - c.x) * ppu, screen.h * 0.5f - (world.y - c.y) * ppu};
}

Rect Camera::ViewRect(IntSize screen) const {
    Vec2 c = gameObject()->position().xy();
    float halfH = orthographicSize;
    float halfW = screen.h > 0 ? orthographicSize * float(screen.w) / float(screen.h) : 0.0f;
    return {c.x - halfW, c.y - halfH, halfW * 2, halfH * 2};
}

void Camera::OnEnable() {
    if (auto* rs = runtime().GetSystem<RenderSystem>()) rs->Add(this);
}

void Camera::OnDisable() {
    if (auto* rs = runtime().GetSystem<RenderSystem>()) rs->Remove(this);
}

}  // namespace engine
