/*
 * Connects the cat's screen requests to the shell's windows, the play camera and the input axes.
 * Small helpers resolve a window through CanvasManager and return null when the shell or the
 * window is missing, and the callers skip the work on null. The message windows instead answer a
 * missing window by running the exit or "no" callback, and they translate text ids just before
 * handing them over. The only state kept is the input pointer and the last joystick callback.
 */
#include "game/links/GamePlayerScreenLink.h"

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
// Falls back to the id itself while no localisation manager exists, so a window then shows the raw
// id instead of an empty text.
std::string Localized(const std::string& id) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(id) : id;
}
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

void GamePlayerScreenLink::UpdateLifeSlider(float life, float maxLife) {
    if (GameUI* ui = Display()) ui->UpdateLifeSlider(life, maxLife);
}
void GamePlayerScreenLink::UpdateHungrySlider(float hungry, float maxHungry) {
    if (GameUI* ui = Display()) ui->UpdateHungrySlider(hungry, maxHungry);
}
void GamePlayerScreenLink::SetIsActiveGameUI(bool active) {
    if (GameUI* ui = Display()) ui->IsActiveGameUI(active);
}
// False when the display is missing as well as when it is hidden.
bool GamePlayerScreenLink::IsGameUIShown() const {
    GameUI* ui = Display();
    return ui && ui->IsShown();
}
void GamePlayerScreenLink::ShowItemUseEffect(int life, int hungry) {
    if (GameUI* ui = Display()) ui->ShowItemUseEffect(life, hungry);
}

void GamePlayerScreenLink::SetActiveJoystick(bool shown) {
    JoystickUI* ui = Stick();
    if (!ui) return;
    if (shown)
        ui->Show();
    else
        ui->Hide();
}
// The window gets the callback only if it exists now. One built later is not given it by this
// class, but the public field still holds it.
void GamePlayerScreenLink::SetJoystickInteraction(Callback onInteraction) {
    // Copy first, move second: after the std::move below `onInteraction` may be empty, and the
    // field would then store nothing.
    joystickInteraction = onInteraction;
    if (JoystickUI* ui = Stick()) ui->Init(std::move(onInteraction));
}
engine::Vec2 GamePlayerScreenLink::JoystickDirection() const {
    // The window's stick follows the keys and the controller as well as a finger; hidden, it reads
    // zero. Without the window the keys and the controller drive the cat directly.
    if (JoystickUI* ui = Stick()) {
        // A hidden window must not fall through to the raw axes, or the keys would still move the
        // cat while the stick is put away.
        if (!ui->IsShown()) return {};
        // The stick reports three components; only x and y are used, so (0.5, -1, 3) becomes (0.5,
        // -1).
        engine::Vec3 d = ui->GetDirection();
        return {d.x, d.y};
    }
    return input_ ? input_->axes() : engine::Vec2{};
}

void GamePlayerScreenLink::SetActiveInjuryMask(bool active) {
    if (GameCamera::instance) GameCamera::instance->SetActiveInjuryMask(active);
}

void GamePlayerScreenLink::PlayUnderAttackAni() {
    if (UnderAttackUI* ui = Flash()) ui->PlayUnderAttackAni();
}
void GamePlayerScreenLink::PlayUnderAttackIdleAni() {
    if (UnderAttackUI* ui = Flash()) ui->PlayUnderAttackIdleAni();
}

// The callbacks arrive as OK then exit, but PopUpUI::Init takes exit then OK, hence the swapped
// order below. They share one type, so the compiler would not notice a mix-up.
void GamePlayerScreenLink::ShowPopUp(const std::string& textId, const std::string& buttonTextId,
                                     Callback onOk, Callback onExit) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->popUpUI) {
        if (onExit) onExit();
        return;
    }
    shell->popUpUI->Show();
    shell->popUpUI->Init(Localized(textId), Localized(buttonTextId), std::move(onExit), std::move(onOk));
}

void GamePlayerScreenLink::ShowConfirmPopUp(const std::string& textId, const std::string& yesTextId,
                                            const std::string& noTextId, Callback onYes, Callback onNo) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->confirmPopUpUI) {
        // A question that cannot be asked counts as answered "no"; `onYes` is never run on this
        // path.
        if (onNo) onNo();
        return;
    }
    // This window is filled before it is shown, the reverse of the other message windows here.
    shell->confirmPopUpUI->Init(Localized(textId), Localized(yesTextId), Localized(noTextId),
                                std::move(onYes), std::move(onNo));
    shell->confirmPopUpUI->Show();
}

// `itemName` goes to the window as it is, not through Localized, so the caller supplies the final
// text.
void GamePlayerScreenLink::ShowItemUsePopUp(const std::string& itemName, Callback onEat, Callback onDrop,
                                            Callback onExit) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->itemUsePopUpUI) {
        if (onExit) onExit();
        return;
    }
    shell->itemUsePopUpUI->Show();
    shell->itemUsePopUpUI->Init(itemName, std::move(onEat), std::move(onDrop), std::move(onExit));
}

void GamePlayerScreenLink::ShowToast(const std::string& textId) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->toastPopUpUI) return;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(Localized(textId));
}

}  // namespace game
