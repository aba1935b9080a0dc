#pragma once
// The keyboard's and the controller's way through the windows. The top-most window that takes input
// (the last registered window in drawing order with an interactable widget a tap could reach) owns the
// focus; an open dropdown's list owns it while open. The arrows, the d-pad and the stick (past a dead
// zone, repeating while held) move it to the nearest widget that way; Enter, Space or A presses it as
// a tap would; a focused slider takes left and right as steps. The ring shows once a key or the pad
// is used (in play too: a window opened from the keys shows it at once) and hides when the pointer is; while
// a window owns the focus the keys are claimed from play (Input::ClaimForInterface), and with no window
// owning it they steer the cat as before. The back key stays the game's, except that it closes an open
// dropdown list first.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FocusNavigation.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Dropdown;
class Selectable;
class UiSystem;
class Widget;

class KeyFocus {
  public:
    static constexpr float kRepeatDelay = 0.4f;  // real seconds held before a push repeats
    static constexpr float kRepeatInterval = 0.12f;
    static constexpr float kStickDeadZone = 0.5f;  // a stick push moves the focus past this

    explicit KeyFocus(UiSystem& ui) : ui_(ui) {}

    // One frame: finds the owner, claims the keys from play when there is one, and acts on this
    // frame's pushes and presses. `realDt` in real seconds.
    void Update(Input& input, float realDt);

    Selectable* focused() const { return focused_; }  // may be null (no window owns the focus)
    GameObject* owner() const { return owner_; }      // the owning window's root or open list; may be null
    bool ringShown() const { return ringShown_ && focused_; }
    // "window/widget" of the focused widget as the driver names it; empty without one.
    std::string Path() const;
    // The owner and its focusable widgets as they stand (layout as last done); used by Update.
    void Refresh();
    // The focused widget's object went away (or was hidden).
    void Forget(const Widget* w);

  private:
    struct Candidate {
        Selectable* widget;
        Rect rect;
    };
    GameObject* FindOwner(Canvas*& canvas, std::string& windowName);
    bool Collect(GameObject* scope);  // fills candidates_; false when there is none
    NavDirection Push(Input& input, float realDt);
    void MoveTo(Selectable* s);
    void PressFocused();

    UiSystem& ui_;
    GameObject* owner_ = nullptr;
    Dropdown* openList_ = nullptr;  // the dropdown whose list owns the focus; may be null
    std::string ownerName_;
    std::vector<Candidate> candidates_;
    Selectable* focused_ = nullptr;
    std::map<uint64_t, uint64_t> remembered_;  // owner object id -> focused object id
    bool ringShown_ = false;
    NavDirection held_ = NavDirection::None;
    float repeatIn_ = 0;
};

}  // namespace engine::ui
