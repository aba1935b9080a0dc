/*
 * Builds the window that asks for joystick or touch control and carries out the answer. Build lays
 * out a hidden modal panel, then hands the new component pointers to its buttons and texts, which
 * SetUp and ApplyTexts use without checking. Both buttons end in Choose, which differs only in the
 * bool it stores. The callback given to Init waits in exitAction until a choice uses it up.
 */
#include "game/title/SelectControlUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/SecureStore.h"
#include "game/player/Player.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/WindowLook.h"
#include "game/world/WorldManager.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;

engine::GameObject* SelectControlUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "selectControlUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1200, 640);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder tip = WindowLook::Message(panel, "tipText", 200, 220);
    // The two offsets mirror each other around the middle, so the buttons stand one button width
    // plus 80 apart.
    UiBuilder joystick = WindowLook::RowButton(panel, "joysitckButton", ButtonStyle::Primary,
                                               -WindowLook::kButtonWidth / 2 - 40);
    WindowLook::RenameLabel(joystick, "joystickButtonText");
    UiBuilder touch =
        WindowLook::RowButton(panel, "touchButton", ButtonStyle::Primary, WindowLook::kButtonWidth / 2 + 40);
    WindowLook::RenameLabel(touch, "touchButtonText");

    auto* ui = root.object()->AddComponent<SelectControlUI>();
    ui->joysitckButton = joystick.Get<engine::ui::Button>();
    ui->touchButton = touch.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->tipText = tip.Get<engine::ui::Text>();
    // Found by the names RenameLabel gave above and used without a null check, so both places must
    // change together.
    ui->joystickButtonText = joystick.object()->Find("joystickButtonText")->GetComponent<engine::ui::Text>();
    ui->touchButtonText = touch.object()->Find("touchButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void SelectControlUI::SetUp() {
    Hook(joysitckButton, [this] { OnJoystickButton(); });
    Hook(touchButton, [this] { OnTouchButton(); });
}

void SelectControlUI::ApplyTexts() {
    titleText->SetText(Localized("SELECT_CONTROL_TITLE"));
    joystickButtonText->SetText(Localized("SELECT_CONTROL_JOYSTICK"));
    touchButtonText->SetText(Localized("SELECT_CONTROL_TOUCH"));
    tipText->SetText(Localized("SELECT_CONTROL_TIP"));
}

// Serves a single choice: Choose puts DoNothing back, so another showing needs another Init.
void SelectControlUI::Init(Callback exitCallback) {
    exitAction = std::move(exitCallback);
}

void SelectControlUI::OnJoystickButton() {
    Choose(true);
}

void SelectControlUI::OnTouchButton() {
    Choose(false);
}

void SelectControlUI::Choose(bool joystick) {
    PlayButtonSound();
    if (BackButtonManager::instance) BackButtonManager::instance->SetPreviousAction();
    // Stored before the player is told, because UpdateEnableJoystick is not handed the choice.
    SecureStore::SetNonSecBool(SecureStore::Keys::IS_ENABLE_JOYSTICK, joystick);
    SecureStore::Save();
    if (WorldManager::instance && WorldManager::instance->Player())
        WorldManager::instance->Player()->UpdateEnableJoystick();
    // Once: a second press while the fade runs must not start the flow twice.
    Callback action = std::exchange(exitAction, DoNothing());
    // Runs from the local, so an action that calls Init again keeps its new callback.
    RunCallback(action);
}

}  // namespace game
