#include "game/shell/ShellWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/shell/BackButtonManager.h"
#include "game/sound/SoundManager.h"

namespace game {

void ShellWindow::Show() {
    gameObject()->SetActive(true);
}

void ShellWindow::Hide() {
    gameObject()->SetActive(false);
}

bool ShellWindow::IsShown() const {
    return gameObject()->activeInHierarchy();
}

void ShellWindow::Awake() {
    gameObject()->GetComponentsInChildren<engine::ui::Text>(texts_, true);
    SetUp();
    if (LocalizationManager::instance) LocalizationManager::instance->registerObserver(this);
    Notify();
}

void ShellWindow::OnEnable() {
    BackButtonManager* back = BackButtonManager::instance;
    if (back && (backKeyRule_ == BackKeyRule::Dismiss || backKeyRule_ == BackKeyRule::Screen)) {
        // The manager keeps the action while other windows stack above this one, and a screen's past
        // its hiding: it must not reach this window once it is destroyed.
        Callback action = BackKeyAction();
        back->BackButtonAction(action ? Callback(engine::Guarded(this, std::move(action))) : action);
        // A window shown before the manager existed has nothing of its own to take back when hidden.
        boundBackKey_ = backKeyRule_ == BackKeyRule::Dismiss;
    }
    OnShown();
}

void ShellWindow::OnDisable() {
    if (boundBackKey_) {
        boundBackKey_ = false;
        if (BackButtonManager::instance) BackButtonManager::instance->SetPreviousAction();
    }
    OnHidden();
}

void ShellWindow::OnDestroy() {
    if (LocalizationManager::instance) LocalizationManager::instance->RemoveObserver(this);
}

void ShellWindow::Notify() {
    engine::ui::FontId font = LocalizationManager::instance
                                  ? LocalizationManager::instance->GetLocallizedFont()
                                  : engine::ui::kInvalidFont;
    for (engine::ui::Text* t : texts_) t->font = font;
    ApplyTexts();
}

std::string ShellWindow::Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

void ShellWindow::PlayButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlayButton();
}

void ShellWindow::Hook(engine::ui::Button* button, Callback handler) {
    if (button) button->onClick.AddListener([handler = std::move(handler)] { RunCallback(handler); });
}

}  // namespace game
