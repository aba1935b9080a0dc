#pragma once
// Builds widget trees in code so a window's Build function reads like its layout:
//
//   ui::Build(root, theme).Panel("settingsPanel").Anchor(anchor::Center).Size(1200, 800).Children([&](auto&
//   p) {
//       p.Label("titleText", "Settings", TextStyle::Title).Anchor(anchor::Top).Pos(0, -60).Size(1000, 90);
//       p.Button("closeButton", "Close").Anchor(anchor::Bottom).Pos(0, 60).Size(360, 112).OnClick(close);
//   });
//
// Each child-making call returns the child's builder; the setters act on the builder's own object and
// return it, so calls chain. Object names are the field names windows and the driver use.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Theme.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Anchor points: fractions of the parent rectangle, (0,0) bottom-left.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

enum class ButtonStyle { Primary, Secondary, Plain };
enum class TextStyle { Body, Button, Title, Dialogue };

class UiBuilder {
  public:
    // Keeps a pointer to `theme`, which must outlive the builder and every builder made from it.
    UiBuilder(GameObject* obj, const Theme& theme) : obj_(obj), theme_(&theme) {}
    // A temporary theme would be gone by the next statement: keep it in a variable.
    UiBuilder(GameObject* obj, Theme&& theme) = delete;

    GameObject* object() const { return obj_; }
    RectTransform* rect() const;
    template <class T>
    T* Get() const {
        return obj_->GetComponent<T>();
    }
    const Theme& theme() const { return *theme_; }

    // Children. Every child gets a RectTransform centred in this one, 100 × 100 until sized.
    UiBuilder Empty(std::string name) const;
    UiBuilder Panel(std::string name) const;  // cream nine-slice panel
    UiBuilder Image(std::string name, PicturePtr picture = nullptr) const;
    UiBuilder Label(std::string name, std::string text, TextStyle style = TextStyle::Body) const;
    // A pill button with a centred label named name + "Text".
    UiBuilder Button(std::string name, std::string label, ButtonStyle style = ButtonStyle::Primary) const;
    UiBuilder Slider(std::string name, float minValue = 0, float maxValue = 1, float value = 0) const;
    // A field with the chosen option in a label named name + "Text" and an arrow.
    UiBuilder Dropdown(std::string name, std::vector<std::string> options, int value = 0) const;
    // A clipped vertical scroll area; fill it through Content().
    UiBuilder ScrollView(std::string name) const;
    UiBuilder Content() const;  // the content of a scroll view built here
    UiBuilder Joystick(std::string name) const;

    // Layout of this object (canvas units).
    UiBuilder& Anchor(Vec2 at);  // anchors and pivot at one point
    UiBuilder& Anchor(Vec2 min, Vec2 max);
    UiBuilder& Pivot(Vec2 p);
    UiBuilder& Pos(float x, float y);   // anchored position
    UiBuilder& Size(float w, float h);  // size delta (the size when both anchors coincide)
    UiBuilder& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    UiBuilder& Clip();
    UiBuilder& Stack(float spacing = 0, float padding = 0);  // a VerticalLayout fitted to its children

    // Look and behaviour of this object's widgets.
    UiBuilder& Tint(Color c);  // Image colour, or Text colour on a label
    UiBuilder& FontSize(float size);
    UiBuilder& Align(HAlign h, VAlign v = VAlign::Middle);
    UiBuilder& NoWrap();  // one line, drawn smaller (to 60 % of its size) where it would not fit
    UiBuilder& FitHeight();
    UiBuilder& Sliced(Borders border);
    UiBuilder& Interactable(bool on);
    UiBuilder& OnClick(std::function<void()> fn);
    UiBuilder& Hidden();  // built inactive (windows start hidden)
    UiBuilder& Children(const std::function<void(UiBuilder&)>& fn) {
        fn(*this);
        return *this;
    }

  private:
    UiBuilder Child(std::string name) const;
    GameObject* obj_;
    const Theme* theme_;
};

inline UiBuilder Build(GameObject* parent, const Theme& theme) {
    return UiBuilder(parent, theme);
}
UiBuilder Build(GameObject* parent, Theme&& theme) = delete;
// A canvas object (root of an interface) under `parent`, or as a scene root.
Canvas* CreateCanvas(Runtime& runtime, std::string name = "Canvas", GameObject* parent = nullptr);

}  // namespace engine::ui
