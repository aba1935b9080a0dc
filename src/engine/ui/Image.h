#pragma once
// A picture (or a plain colour when there is none) filling the widget's rectangle: stretched, nine-
// sliced, or filled partly (horizontal, vertical, or radial from twelve o'clock clockwise).
#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Widget {
  public:
    Image() = default;
    explicit Image(PicturePtr picture) : picture_(std::move(picture)) {}

    const PicturePtr& picture() const { return picture_; }
    void SetPicture(PicturePtr p) { picture_ = std::move(p); }
    ImageType type = ImageType::Simple;
    Borders border;         // Sliced: art pixels
    float borderScale = 1;  // Sliced: corner size multiplier
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;         // Filled: 0..1
    bool fillFromEnd = false;     // Filled: grow from the right / top instead of the left / bottom
    bool preserveAspect = false;  // Simple and Filled: fit the picture inside the rectangle

    // Sets the rectangle's size to the picture's art size (canvas units = art pixels at 1080p).
    void SetNativeSize();
    void Draw(UiPainter& painter) override;

  private:
    void DrawRadial(UiPainter& painter, Rect dst, Color tint);
    PicturePtr picture_;
    PicturePtr radial_;  // the masked picture of the last radial fill
    int radialKey_ = -1, radialW_ = 0, radialH_ = 0;
};

}  // namespace engine::ui
