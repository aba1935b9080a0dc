#pragma once
// What the cat shows on screen outside its own object: the in-game display's bars, its item-use
// effect and its joystick window, the hit overlay, the camera's injury vignette, and the message
// windows it opens (save prompt, steal confirmation, eat-or-drop window, toast). Texts are given as
// localization identifiers; the windows look them up. Every callback handed over is run at most once.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace game {

using Callback = std::function<void()>;  // the same alias as the rest of the game

class PlayerScreenLink {
  public:
    virtual ~PlayerScreenLink() = default;

    // --- in-game display ---
    virtual void UpdateLifeSlider(float life, float maxLife) = 0;
    virtual void UpdateHungrySlider(float hungry, float maxHungry) = 0;
    // Whether the display's buttons take presses (off while the cat wakes up).
    virtual void SetIsActiveGameUI(bool active) = 0;
    virtual bool IsGameUIShown() const = 0;
    virtual void ShowItemUseEffect(int life, int hungry) = 0;

    // --- joystick window ---
    virtual void SetActiveJoystick(bool shown) = 0;
    virtual void SetJoystickInteraction(Callback onInteraction) = 0;
    // Axes in [-1, 1], y up; (0, 0) when released.
    virtual engine::Vec2 JoystickDirection() const = 0;

    // --- effects ---
    virtual void SetActiveInjuryMask(bool active) = 0;
    virtual void PlayUnderAttackAni() = 0;      // shows the hit overlay
    virtual void PlayUnderAttackIdleAni() = 0;  // returns it to rest

    // --- windows ---
    // The message window with one OK button; closing it any other way runs onExit.
    virtual void ShowPopUp(const std::string& textId, const std::string& buttonTextId, Callback onOk,
                           Callback onExit) = 0;
    // The yes/no window; the back key counts as no.
    virtual void ShowConfirmPopUp(const std::string& textId, const std::string& yesTextId,
                                  const std::string& noTextId, Callback onYes, Callback onNo) = 0;
    // The eat-or-drop window for an item whose name is already localized; the exit button and the
    // back key run onExit alone.
    virtual void ShowItemUsePopUp(const std::string& itemName, Callback onEat, Callback onDrop,
                                  Callback onExit) = 0;
    virtual void ShowToast(const std::string& textId) = 0;
};

}  // namespace game
