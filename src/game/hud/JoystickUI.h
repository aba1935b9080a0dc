#pragma once
// The on-screen stick and the interaction button of joystick mode, shown over the play display. The
// stick follows a finger, or the keyboard and controller axes while no finger holds it; hidden, it
// drops to zero, so a hidden or released stick never leaves the cat walking. Only the on-screen
// button is wired here: the cat answers the interaction key and the controller's button itself, so a
// key press acts once. Leaves the back key alone.
#include "engine/core/Math.h"
#include "engine/ui/UiBuilder.h"
#include "game/hud/HudArt.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Joystick;
}

namespace game {

class JoystickUI : public ShellWindow {
  public:
    // Builds the hidden window "joystickUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const HudArt& art);

    JoystickUI() : ShellWindow(BackKeyRule::Leave) {}

    // What the interaction button runs (the cat sets it each morning).
    void Init(Callback interactionAction);
    // (horizontal, vertical, 0) of the stick, each axis in [-1, 1] with y up; kept as `direction`.
    engine::Vec3 GetDirection();
    void OnInteractionButton();

    engine::ui::Joystick* joystick = nullptr;
    engine::ui::Button* interactionButton = nullptr;

  protected:
    void SetUp() override;
    void OnHidden() override;

  private:
    Callback interactionAction = DoNothing();
    engine::Vec3 direction{};
};

}  // namespace game
