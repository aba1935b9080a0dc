#pragma once
// Draws a picture at its object's position, pivot on the object. Sorted by sortingLayer, then
// orderInLayer, then y (further down the screen is drawn later, in front).
#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(PicturePtr picture) : picture_(std::move(picture)) {}

    const PicturePtr& picture() const { return picture_; }
    void SetPicture(PicturePtr p) { picture_ = std::move(p); }
    Color color = Color::White();  // tint and opacity
    bool flipX = false;             // horizontal mirror
    int sortingLayer = 0;
    int orderInLayer = 0;
    // World-space bounds of what is drawn (position, pivot, lossy scale); empty without a picture.
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;
private:
    PicturePtr picture_;
};

}  // namespace engine
