#pragma once
// Orthographic camera looking down at its object's position. Every camera that is enabled on an active
// object draws, lowest `depth` first; `clearColor` is used by the first one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5.4f;  // half the view height in world units (5.4: 1 unit = 100 px at 1080p)
    int depth = 0;
    Color clearColor = Color::FromHex("#3d2c2e");
    // Sorting layers this camera draws, [min, max].
    int minLayer = -1000000, maxLayer = 1000000;

    // Conversions for an output of `screen` pixels (y down on screen, y up in the world).
    Vec2 ScreenToWorld(Vec2 screenPx, IntSize screen) const;
    Vec2 WorldToScreen(Vec2 world, IntSize screen) const;
    // Pixels per world unit at that output size.
    float PixelsPerUnit(IntSize screen) const { return screen.h / (2.0f * orthographicSize); }
    Rect ViewRect(IntSize screen) const;  // world rectangle seen

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
