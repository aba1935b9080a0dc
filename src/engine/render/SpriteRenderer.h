#pragma once
// Draws a picture at its object's position, pivot on the object. Sorted by sortingLayer, then
// orderInLayer, then y (further down the screen is drawn later, in front).
#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace engine {

class RenderSystem;

// Where a sprite lands in the world this frame, worked out once for culling and drawing.
struct SpritePlacement {
    Vec2 pivot;                             // world position of the pivot (the object's position)
    Vec2 centre;                            // world centre of the drawn rectangle, rotation included
    Vec2 size;                              // world width and height drawn (absolute)
    float degrees = 0;                      // counter-clockwise in the world, about the pivot
    bool mirrorX = false, mirrorY = false;  // from negative scale
    Rect bounds;                            // axis-aligned world bounds of the drawn rectangle
};

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(PicturePtr picture) : picture_(std::move(picture)) {}

    const PicturePtr& picture() const { return picture_; }
    void SetPicture(PicturePtr p) { picture_ = std::move(p); }
    Color color = Color::White();  // tint and opacity
    bool flipX = false;            // horizontal mirror
    int sortingLayer = 0;
    int orderInLayer = 0;
    // Stays where it is, as it is, while shown (the ground of a map). Such sprites on layers below
    // everything else may be drawn from pixels the backend keeps (GroundCache); a change is still
    // noticed, at the price of composing the ground again.
    bool isStatic = false;
    // World-space bounds of what is drawn (position, pivot, lossy scale, rotation); empty without a
    // picture.
    Rect bounds() const;
    // False without a picture or with a zero scale: then nothing is drawn.
    bool Place(SpritePlacement& out) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderSystem;
    PicturePtr picture_;
    int systemIndex_ = -1;  // slot in the render system's list, for removal without a search
};

}  // namespace engine
