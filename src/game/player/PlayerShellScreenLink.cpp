/*
 * Passes the cat's display requests on to the windows reached through CanvasManager and to
 * GameCamera. Each call looks its target up again through the global instances, so no window
 * pointer is kept between calls. Without a target, bar, overlay and toast requests do nothing,
 * while a message window that cannot open runs its exit or no callback at once, so the caller is
 * not left waiting. Text identifiers are localized here on the way through.
 */
#include "game/player/PlayerShellScreenLink.h"

#include "engine/input/Input.h"
#include "game/data/LocalizationManager.h"
#include "game/hud/GameUI.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/JoystickUI.h"
#include "game/hud/UnderAttackUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/world/GameCamera.h"

namespace game {

namespace {
std::string Localized(const std::string& id) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(id) : id;
}
// Null either when there is no CanvasManager or when it has no such window, so callers need one
// test for both cases. Stick and Flash work the same way.
GameUI* Display() {
    return CanvasManager::instance ? CanvasManager::instance->gameUI : nullptr;
}
JoystickUI* Stick() {
    return CanvasManager::instance ? CanvasManager::instance->joystickUI : nullptr;
}
UnderAttackUI* Flash() {
    return CanvasManager::instance ? CanvasManager::instance->underAttackUI : nullptr;
}
}  // namespace

void PlayerShellScreenLink::UpdateLifeSlider(float life, float maxLife) {
    if (GameUI* ui = Display()) ui->UpdateLifeSlider(life, maxLife);
}
void PlayerShellScreenLink::UpdateHungrySlider(float hungry, float maxHungry) {
    if (GameUI* ui = Display()) ui->UpdateHungrySlider(hungry, maxHungry);
}
void PlayerShellScreenLink::SetIsActiveGameUI(bool active) {
    if (GameUI* ui = Display()) ui->IsActiveGameUI(active);
}
bool PlayerShellScreenLink::IsGameUIShown() const {
    GameUI* ui = Display();
    // A display that does not exist counts as not shown.
    return ui && ui->IsShown();
}
void PlayerShellScreenLink::ShowItemUseEffect(int life, int hungry) {
    if (GameUI* ui = Display()) ui->ShowItemUseEffect(life, hungry);
}

void PlayerShellScreenLink::SetActiveJoystick(bool shown) {
    JoystickUI* ui = Stick();
    if (!ui) return;
    if (shown)
        ui->Show();
    else
        ui->Hide();
}
void PlayerShellScreenLink::SetJoystickInteraction(Callback onInteraction) {
    // Copied before the parameter is moved into the window below, and kept even when there is no
    // joystick window to receive it.
    joystickInteraction = onInteraction;
    if (JoystickUI* ui = Stick()) ui->Init(std::move(onInteraction));
}
engine::Vec2 PlayerShellScreenLink::JoystickDirection() const {
    // The window's stick follows the keys and the controller as well as a finger; hidden, it reads
    // zero. Without the window the keys and the controller drive the cat directly.
    if (JoystickUI* ui = Stick()) {
        // Returning here instead of going on to input_ means that keys and controller do not move
        // the cat either while the stick is hidden.
        if (!ui->IsShown()) return {};
        engine::Vec3 d = ui->GetDirection();
        return {d.x, d.y};
    }
    return input_ ? input_->axes() : engine::Vec2{};
}

void PlayerShellScreenLink::SetActiveInjuryMask(bool active) {
    if (GameCamera::instance) GameCamera::instance->SetActiveInjuryMask(active);
}

void PlayerShellScreenLink::PlayUnderAttackAni() {
    if (UnderAttackUI* ui = Flash()) ui->PlayUnderAttackAni();
}
void PlayerShellScreenLink::PlayUnderAttackIdleAni() {
    if (UnderAttackUI* ui = Flash()) ui->PlayUnderAttackIdleAni();
}

void PlayerShellScreenLink::ShowPopUp(const std::string& textId, const std::string& buttonTextId,
                                      Callback onOk, Callback onExit) {
    CanvasManager* shell = CanvasManager::instance;
    // Treated as a window closed without OK, which lets whatever waits on onExit carry on.
    if (!shell || !shell->popUpUI) {
        if (onExit) onExit();
        return;
    }
    shell->popUpUI->Show();
    // The exit callback goes in ahead of the OK callback, the reverse of this method's own
    // parameters. Both have the same type, so a swap would compile unnoticed.
    shell->popUpUI->Init(Localized(textId), Localized(buttonTextId), std::move(onExit), std::move(onOk));
}

void PlayerShellScreenLink::ShowConfirmPopUp(const std::string& textId, const std::string& yesTextId,
                                             const std::string& noTextId, Callback onYes, Callback onNo) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->confirmPopUpUI) {
        // No window counts as a no, so the action being asked about does not go ahead unconfirmed.
        if (onNo) onNo();
        return;
    }
    shell->confirmPopUpUI->Init(Localized(textId), Localized(yesTextId), Localized(noTextId),
                                std::move(onYes), std::move(onNo));
    shell->confirmPopUpUI->Show();
}

void PlayerShellScreenLink::ShowItemUsePopUp(const std::string& itemName, Callback onEat, Callback onDrop,
                                             Callback onExit) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->itemUsePopUpUI) {
        // Neither eat nor drop runs, so the carried item stays. Both ItemClick methods pass their
        // end callback as onExit, so play restarts.
        if (onExit) onExit();
        return;
    }
    shell->itemUsePopUpUI->Show();
    shell->itemUsePopUpUI->Init(itemName, std::move(onEat), std::move(onDrop), std::move(onExit));
}

void PlayerShellScreenLink::ShowToast(const std::string& textId) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->toastPopUpUI) return;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(Localized(textId));
}

}  // namespace game
