#pragma once
// The skip button over a playing cut-scene. While it is shown the back key skips too: the click, the
// cut-scene's end (which runs once, however often this is pressed), and from then on the back key
// does nothing until the next screen binds it.
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Button;
}

namespace game {

class CutSceneDialougeSkipUI : public ShellWindow {
  public:
    static constexpr const char* SKIP_TEXT = "CUT_SCENE_SKIP";

    CutSceneDialougeSkipUI() : ShellWindow(BackKeyRule::Screen) {}

    // Builds the hidden window "cutSceneDialougeSkipUI" filling `container`: one button in the top
    // right corner.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    // Bound to skipButton and to the back key while shown.
    void Skip();

    engine::ui::Button* skipButton = nullptr;
    engine::ui::Text* skipText = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override;
};

}  // namespace game
