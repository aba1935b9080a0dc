#include "game/player/PlayerShellScreenLink.h"

#include "engine/input/Input.h"
#include "game/data/LocalizationManager.h"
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
}  // namespace

// The in-game display is not built yet: these wait for it.
void PlayerShellScreenLink::UpdateLifeSlider(float, float) {}
void PlayerShellScreenLink::UpdateHungrySlider(float, float) {}
void PlayerShellScreenLink::SetIsActiveGameUI(bool) {}
bool PlayerShellScreenLink::IsGameUIShown() const {
    return false;
}
void PlayerShellScreenLink::ShowItemUseEffect(int, int) {}

// The joystick window is not built yet: the keys and the controller stand in for its stick.
void PlayerShellScreenLink::SetActiveJoystick(bool) {}
void PlayerShellScreenLink::SetJoystickInteraction(Callback onInteraction) {
    joystickInteraction = std::move(onInteraction);
}
engine::Vec2 PlayerShellScreenLink::JoystickDirection() const {
    return input_ ? input_->axes() : engine::Vec2{};
}

void PlayerShellScreenLink::SetActiveInjuryMask(bool active) {
    if (GameCamera::instance) GameCamera::instance->SetActiveInjuryMask(active);
}

// The hit overlay is not built yet.
void PlayerShellScreenLink::PlayUnderAttackAni() {}
void PlayerShellScreenLink::PlayUnderAttackIdleAni() {}

void PlayerShellScreenLink::ShowPopUp(const std::string& textId, const std::string& buttonTextId,
                                      Callback onOk, Callback onExit) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->popUpUI) {
        if (onExit) onExit();
        return;
    }
    shell->popUpUI->Show();
    shell->popUpUI->Init(Localized(textId), Localized(buttonTextId), std::move(onExit), std::move(onOk));
}

void PlayerShellScreenLink::ShowConfirmPopUp(const std::string& textId, const std::string& yesTextId,
                                             const std::string& noTextId, Callback onYes, Callback onNo) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->confirmPopUpUI) {
        if (onNo) onNo();
        return;
    }
    shell->confirmPopUpUI->Init(Localized(textId), Localized(yesTextId), Localized(noTextId),
                                std::move(onYes), std::move(onNo));
    shell->confirmPopUpUI->Show();
}

// The eat-or-drop window is not built yet: see the header.
void PlayerShellScreenLink::ShowItemUsePopUp(const std::string&, Callback, Callback, Callback onExit) {
    if (onExit) onExit();
}

void PlayerShellScreenLink::ShowToast(const std::string& textId) {
    CanvasManager* shell = CanvasManager::instance;
    if (!shell || !shell->toastPopUpUI) return;
    shell->toastPopUpUI->Show();
    shell->toastPopUpUI->Init(Localized(textId));
}

}  // namespace game
