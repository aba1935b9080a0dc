#pragma once
// The ending scroll: the ending's text rises from under the screen to past its top over the ending's
// scene, then the end action runs. Held anywhere, the scroll runs fast until let go; the skip button (and
// the back key, a screen's own) ends it at once. The end action runs once per Init, whichever comes first.
// The text column is the right part of the screen (canvasWidth × widthRate in from the left), so the
// scene's figures stand clear of it on the left.
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class OnPointerDownAndUp;
class RectTransform;
}  // namespace engine::ui

namespace game {

class EndingUI : public ShellWindow {
  public:
    static constexpr const char* ROUTINE_INIT_POSITION = "InitPosition";
    static constexpr const char* ROUTINE_SCROLL = "Scroll";
    static constexpr const char* SKIP_TEXT = "ENDING_UI_SKIP";
    // Normal speed × this while held: a screen's height passes in under 5 s instead of 29 s, fast enough
    // to feel the hold at once and still slow enough to catch a line on the way.
    static constexpr float FAST_SCROLL_FACTOR = 6.0f;

    // Builds the hidden window "endingUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container);

    EndingUI() : ShellWindow(BackKeyRule::Screen) {}

    // Sets the text (already localised) and starts the scroll from under the screen.
    void Init(std::string contents, Callback endAction);
    void SkipButtonEvent();  // click, the end action, a do-nothing back key
    void PointerDown();      // fast while held
    void PointerUp();

    float CurrentSpeed() const { return speed; }  // interface units per second
    float PositionY() const;                      // textContainer's vertical position
    bool IsScrolling() const;                     // the scroll routine runs

    engine::ui::RectTransform* textContainer = nullptr;
    engine::ui::Text* endingText = nullptr;
    engine::ui::Button* skipButton = nullptr;
    engine::ui::Text* skipButtonText = nullptr;
    engine::ui::OnPointerDownAndUp* onPointerDownAndUp = nullptr;
    float canvasWidth = 1920;
    float widthRate = 0.5f;
    float targetPositionY =
        1080;  // the scroll ends here; the text starts this far down before it is measured
    float scrollSpeed = 37.5f;
    float fastScrollSpeed = 37.5f * FAST_SCROLL_FACTOR;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { SkipButtonEvent(); };
    }
    void OnShown() override;

  private:
    engine::Routine InitPosition();
    engine::Routine Scroll();
    void SetPositionY(float y);
    void End();           // stops the scroll and runs the end action, once
    void RunEndAction();  // the end action if it has not run since Init

    float speed = 37.5f;
    Callback endAction;  // empty once run
};

}  // namespace game
