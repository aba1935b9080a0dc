#pragma once
// The cat's screen link over the window shell (CanvasManager): the play display (gameUI), the
// joystick window (joystickUI), the hit flash (underAttackUI), the message windows (popUpUI,
// confirmPopUpUI, itemUsePopUpUI, toastPopUpUI), and the play camera's injury vignette (GameCamera).
// Windows and managers are looked up at each call, so ones built later are picked up. Without a
// shell: a message window cannot open and its closing callback runs at once, so play never waits on a
// window that is not there; the display counts as hidden; the direction is the keyboard and
// controller axes. With the joystick window hidden the direction is zero.
#include "game/player/PlayerScreenLink.h"

namespace engine {
class Input;
}

namespace game {

class GamePlayerScreenLink : public PlayerScreenLink {
  public:
    // `input` may be null: the direction is then always zero.
    explicit GamePlayerScreenLink(const engine::Input* input) : input_(input) {}

    void UpdateLifeSlider(float life, float maxLife) override;
    void UpdateHungrySlider(float hungry, float maxHungry) override;
    void SetIsActiveGameUI(bool active) override;
    bool IsGameUIShown() const override;
    void ShowItemUseEffect(int life, int hungry) override;
    void SetActiveJoystick(bool shown) override;
    void SetJoystickInteraction(Callback onInteraction) override;
    engine::Vec2 JoystickDirection() const override;
    void SetActiveInjuryMask(bool active) override;
    void PlayUnderAttackAni() override;
    void PlayUnderAttackIdleAni() override;
    void ShowPopUp(const std::string& textId, const std::string& buttonTextId, Callback onOk,
                   Callback onExit) override;
    void ShowConfirmPopUp(const std::string& textId, const std::string& yesTextId,
                          const std::string& noTextId, Callback onYes, Callback onNo) override;
    void ShowItemUsePopUp(const std::string& itemName, Callback onEat, Callback onDrop,
                          Callback onExit) override;
    void ShowToast(const std::string& textId) override;

    // The last callback handed over for the joystick window's interaction button, kept with or without
    // the window.
    Callback joystickInteraction;

  private:
    const engine::Input* input_;
};

}  // namespace game
