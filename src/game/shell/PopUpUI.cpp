/*
 * Builds a reusable two-button prompt and runs the caller's callback for the button pressed. Build
 * creates the widgets and fills the fields, SetUp connects the buttons, and Init supplies the
 * message, the OK label and both callbacks for one use. Because the window is shared, callers
 * should call Init for each question, or the texts and callbacks of the previous one remain.
 */
#include "game/shell/PopUpUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;

engine::GameObject* PopUpUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "popUpUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1280, 660);
    UiBuilder contents = WindowLook::Message(panel, "contentsText", 110, 230);
    // The exit button answers "no", so it carries that label; OK is the primary choice on the right.
    UiBuilder exit = WindowLook::RowButton(panel, "exitButton", ButtonStyle::Secondary, -250);
    // The new label names must match the strings passed to Find below, which fill noText and
    // okText.
    WindowLook::RenameLabel(exit, "noText");
    UiBuilder ok = WindowLook::RowButton(panel, "okButton", ButtonStyle::Primary, 250);
    WindowLook::RenameLabel(ok, "okText");

    auto* ui = root.object()->AddComponent<PopUpUI>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->okButton = ok.Get<engine::ui::Button>();
    ui->contentsText = contents.Get<engine::ui::Text>();
    ui->okText = ok.object()->Find("okText")->GetComponent<engine::ui::Text>();
    ui->noText = exit.object()->Find("noText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void PopUpUI::Init(std::string contents, std::string okLabel, Callback exitCallback, Callback okCallback) {
    contentsText->SetText(std::move(contents));
    okText->SetText(std::move(okLabel));
    exitAction = std::move(exitCallback);
    okAction = std::move(okCallback);
}

void PopUpUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
    Hook(okButton, [this] { OnOkButton(); });
}

// Rewrites both button labels but not contentsText, whose message came from the caller and has no
// key here to look up again.
void PopUpUI::ApplyTexts() {
    okText->SetText(Localized("POP_UP_OK"));
    noText->SetText(Localized("POP_UP_NO"));
}

void PopUpUI::OnExitButton() {
    PlayButtonSound();
    // Runs before Hide, so the callback still finds this prompt on screen.
    RunCallback(exitAction);
    Hide();
}

void PopUpUI::OnOkButton() {
    PlayButtonSound();
    RunCallback(okAction);
    Hide();
}

}  // namespace game
