#pragma once
// The root of an interface: a screen-space layer drawn after the world. Its object's children are the
// widgets, drawn in sibling order (later siblings on top). The reference resolution (1920 × 1080) is
// scaled to the output; with the default Expand mode the scale is min(w / 1920, h / 1080), so the whole
// reference rectangle always fits and the canvas grows along the longer side (1280 × 1024 gives a
// 1920 × 1536 canvas; a 1080 × 2340 phone a 1920 × 4160 one). MatchWidthOrHeight blends the two
// axes by `match` (0 width, 1 height) on a log scale.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FocusRing.h"

namespace engine::ui {

class RectTransform;
class UiPainter;

enum class ScaleMode { Expand, MatchWidthOrHeight };
// Whether a shown window takes the keyboard's focus (KeyFocus). A display the player plays through
// (the in-game buttons over the town) passes it by, so the keys keep steering play under it.
enum class WindowFocus { Takes, PassesBy };

class Canvas : public Behaviour, public ScreenLayer {
  public:
    Vec2 referenceSize{1920, 1080};
    ScaleMode scaleMode = ScaleMode::Expand;
    float match = 1;      // MatchWidthOrHeight only
    int sortOrder = 0;    // canvases draw and take the pointer in this order (higher on top)
    FocusRing focusRing;  // drawn over everything on this canvas round the keyboard's focus

    // Output size in pixels; the UI system keeps it equal to the render backend's (tests set it).
    void SetScreenSize(IntSize size);
    IntSize screenSize() const { return screen_; }
    int screenHeight() const { return screen_.h; }
    float scaleFactor() const { return scale_; }  // output pixels per canvas unit
    Vec2 canvasSize() const;                      // canvas units

    // The screen's safe area in output pixels, y measured from the bottom (the platform's convention).
    // Defaults to the whole screen and follows the screen size until set.
    Rect safeArea() const;
    void SetSafeArea(Rect pixels) { safeArea_ = pixels; }
    void ResetSafeArea() { safeArea_.reset(); }
    // The same area in canvas units (what offsets of full-screen containers need).
    Rect safeAreaInCanvas() const;

    // Lays out every active widget (done before drawing and before pointer handling each frame).
    void Layout();
    // The top-most active widget that takes the pointer at `screenPx`; hidden ones never. May be null.
    GameObject* HitTest(Vec2 screenPx) const;
    Vec2 ScreenToCanvas(Vec2 screenPx) const;
    Rect CanvasToScreen(Rect canvasRect) const;

    // Windows the automation driver reaches as "name/widget".
    void RegisterWindow(std::string name, GameObject* root, WindowFocus focus = WindowFocus::Takes);
    bool WindowTakesFocus(std::string_view name) const { return !passesFocus_.contains(name); }
    GameObject* window(std::string_view name) const;
    const std::map<std::string, GameObject*, std::less<>>& windows() const { return windows_; }

    // ScreenLayer
    int screenOrder() const override { return 100 + sortOrder; }
    void DrawScreen(RenderBackend& backend) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Xf {
        float sx = 1, sy = 1, tx = 0, ty = 0;
        Rect Apply(Rect r) const { return {r.x * sx + tx, r.y * sy + ty, r.w * sx, r.h * sy}; }
    };
    void UpdateScale();
    void LayoutNode(GameObject* obj, Rect parentRect, Xf parentXf, float parentAlpha,
                    std::optional<Rect> clip);
    void DrawNode(GameObject* obj, UiPainter& painter);
    GameObject* HitNode(GameObject* obj, Vec2 p) const;

    IntSize screen_{1920, 1080};
    float scale_ = 1;
    std::optional<Rect> safeArea_;
    std::map<std::string, GameObject*, std::less<>> windows_;
    std::set<std::string, std::less<>> passesFocus_;
    bool registered_ = false;
};

}  // namespace engine::ui
