#pragma once
// The interface's part of the frame: hands this frame's pointer to the widgets under it (phase 1,
// right after Input), lays out the canvases before rendering, and answers the questions other layers
// ask of the interface (is the pointer over a widget; the automation driver's widgets and windows).
// Made by the first Canvas of a runtime.
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/TextCache.h"

namespace engine {
class Runtime;
class GameObject;
class Input;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Widget;

// The pointer as one frame saw it, in output pixels.
struct PointerFrame {
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool held = false;
    Vec2 position;
    float wheel = 0;
};

class UiSystem : public System {
  public:
    // Drag distance (output pixels) before a press that began on a button turns into a scroll.
    static constexpr float kDragThreshold = 12;

    explicit UiSystem(Runtime& runtime);
    ~UiSystem() override;
    // The runtime's UI system, made on first call.
    static UiSystem& Ensure(Runtime& runtime);

    int order() const override { return -900; }  // after Input (-1000)
    void BeginFrame() override;
    void PreRender() override;
    void EndOfFrame() override { text_.NextFrame(); }

    // Routes one frame of pointer input (BeginFrame calls this with Input's state). Lays the canvases
    // out first, except on a frame where the pointer only rests: its hover is found in the last layout.
    void HandlePointer(const PointerFrame& frame);
    // A press, release and click on `obj`'s handler, as a finger tapping its centre would.
    // False when nothing there handles a press or the object is hidden.
    bool Press(GameObject* obj);

    bool IsPointerOverWidget(Vec2 screenPx);
    GameObject* HitTest(Vec2 screenPx);  // top-most over every canvas; may be null
    void LayoutAll();

    Widget* pressed() const { return press_; }  // handler of the press in progress, may be null
    Widget* hovered() const { return hover_; }  // press handler under the pointer, may be null
    Widget* dragging() const { return dragging_ ? drag_ : nullptr; }

    // The keyboard's and the controller's focus (moved in BeginFrame, after the pointer).
    KeyFocus& focus() { return focus_; }
    const KeyFocus& focus() const { return focus_; }

    TextCache& text() { return text_; }
    // Every text's size multiplier (the players' text size: 1, 1.25, 1.5); see Text. Values below 1
    // are taken as 1.
    float textScale() const { return textScale_; }
    void SetTextScale(float scale);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void Add(Canvas* c);
    void Remove(Canvas* c);
    // A widget went away: any press, drag or hover on it ends without events.
    void Forget(Widget* w);

    // Automation: "window/widget" (or "window/path/to/widget") look-up and the `windows` state member.
    bool FindWidget(std::string_view path, AutomationWidget& out);
    nlohmann::json WindowsState() const;

  private:
    void InstallHooks();
    Widget* HandlerFor(GameObject* obj, bool (Widget::*wants)() const) const;
    GameObject* FindWidgetObject(std::string_view path) const;

    Runtime& runtime_;
    TextCache text_;
    float textScale_ = 1;
    KeyFocus focus_{*this};
    std::vector<Canvas*> canvases_;
    Widget* press_ = nullptr;
    Widget* drag_ = nullptr;
    Widget* hover_ = nullptr;
    bool dragging_ = false;
    bool laidOut_ = false;  // LayoutAll has run at least once
    Vec2 pressPos_, lastPos_;
    Input* hookedInput_ = nullptr;
    Automation* hookedAutomation_ = nullptr;
    std::shared_ptr<UiSystem*> self_;  // hooks hold this, so they go quiet once the system is gone
};

}  // namespace engine::ui
