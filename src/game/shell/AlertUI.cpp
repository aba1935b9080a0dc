/*
 * Assembles a one-button notice and hands the player's answer to whatever callback Init stored
 * last. Build makes the objects and fills the component's pointers, SetUp binds the button, and
 * ApplyTexts sets only the button's caption, as the message arrives ready-made through Init.
 */
#include "game/shell/AlertUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;

engine::GameObject* AlertUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "alertUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1200, 600);
    UiBuilder contents = WindowLook::Message(panel, "contetnsText", 110, 230);
    UiBuilder ok = WindowLook::RowButton(panel, "okButton", engine::ui::ButtonStyle::Primary, 0);

    auto* ui = root.object()->AddComponent<AlertUI>();
    ui->contetnsText = contents.Get<engine::ui::Text>();
    ui->okButton = ok.Get<engine::ui::Button>();
    // The caption is found by object name, which follows the button's own name, so rename the two
    // together.
    ui->okButtonText = ok.object()->Find("okButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void AlertUI::Init(std::string contents, Callback okCallback) {
    // Text and action are replaced as a pair, so a reused notice does not keep an earlier caller's
    // action.
    contetnsText->SetText(std::move(contents));
    okButtonAction = std::move(okCallback);
}

void AlertUI::SetUp() {
    Hook(okButton, [this] { OnOkButton(); });
}

void AlertUI::ApplyTexts() {
    okButtonText->SetText(Localized("ALERT_UI_OK"));
}

void AlertUI::OnOkButton() {
    Callback action = okButtonAction;  // the callback may open this window again with a new one
    Hide();
    RunCallback(action);
}

}  // namespace game
