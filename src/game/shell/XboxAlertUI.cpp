/*
 * Builds and runs a message window with a single tick button. Build creates the layout and fills
 * in the component's pointers, which Init and SetUp rely on. Init sets the text and the callback
 * for one showing, and the button and the back key both end in OnExitButton.
 */
#include "game/shell/XboxAlertUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;

engine::GameObject* XboxAlertUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "xboxAlertUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1200, 600);
    UiBuilder contents = WindowLook::Message(panel, "contetnsText", 110, 230);
    UiBuilder exit = WindowLook::RowButton(panel, "exitButton", engine::ui::ButtonStyle::Primary, 0);
    // Narrows RowButton's standard 440 units, as the button carries just an 80-unit icon.
    exit.Size(260, WindowLook::kButtonHeight);
    WindowLook::IconInsteadOfLabel(exit, art.checkIcon);

    auto* ui = root.object()->AddComponent<XboxAlertUI>();
    ui->contetnsText = contents.Get<engine::ui::Text>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    return root.object();
}

void XboxAlertUI::Init(std::string contents, Callback exitCallback) {
    contetnsText->SetText(std::move(contents));
    exitButtonAction = std::move(exitCallback);
}

void XboxAlertUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
}

void XboxAlertUI::OnExitButton() {
    // Copied before hiding, so the callback that runs is this notice's own even if a new Init
    // replaces the member meanwhile.
    Callback action = exitButtonAction;
    Hide();
    RunCallback(action);
}

}  // namespace game
