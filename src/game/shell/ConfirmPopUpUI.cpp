/*
 * Builds a two-button message window in code and routes its buttons to callbacks the caller
 * supplies. Build creates the widgets and stores them in the component's fields, SetUp connects
 * the buttons to their handlers, and Init fills the texts and both callbacks. OnShown then hands
 * the current no callback to the back key, which is why Init has to come before the window is
 * shown.
 */
#include "game/shell/ConfirmPopUpUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;

engine::GameObject* ConfirmPopUpUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "confirmPopUpUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1280, 660);
    UiBuilder contents = WindowLook::Message(panel, "contentsText", 110, 230);
    UiBuilder no = WindowLook::RowButton(panel, "noButton", ButtonStyle::Secondary, -250);
    UiBuilder yes = WindowLook::RowButton(panel, "yesButton", ButtonStyle::Primary, 250);

    auto* ui = root.object()->AddComponent<ConfirmPopUpUI>();
    ui->yesButton = yes.Get<engine::ui::Button>();
    ui->noButton = no.Get<engine::ui::Button>();
    ui->contentsText = contents.Get<engine::ui::Text>();
    // The lookup relies on each label child being named after its button with "Text" added, so
    // renaming a button above means changing the string here too.
    ui->yesButtonText = yes.object()->Find("yesButtonText")->GetComponent<engine::ui::Text>();
    ui->noButtonText = no.object()->Find("noButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void ConfirmPopUpUI::Init(std::string contents, std::string yesLabel, std::string noLabel,
                          Callback okCallback, Callback noCallback) {
    contentsText->SetText(std::move(contents));
    yesButtonText->SetText(std::move(yesLabel));
    noButtonText->SetText(std::move(noLabel));
    okAction = std::move(okCallback);
    noAction = std::move(noCallback);
}

void ConfirmPopUpUI::SetUp() {
    Hook(yesButton, [this] { OnYesButton(); });
    Hook(noButton, [this] { OnNoButton(); });
}

void ConfirmPopUpUI::OnShown() {
    // The no callback as it stands now: a later Init does not change what the key runs.
    if (BackButtonManager::instance) BackButtonManager::instance->BackButtonAction(noAction);
}

void ConfirmPopUpUI::GiveBackKeyBack() {
    if (BackButtonManager::instance) BackButtonManager::instance->SetPreviousAction();
}

// The callback runs first, while the window is still shown and the back key still holds the no
// callback; only then are both released.
void ConfirmPopUpUI::OnYesButton() {
    RunCallback(okAction);
    GiveBackKeyBack();
    Hide();
}

void ConfirmPopUpUI::OnNoButton() {
    RunCallback(noAction);
    GiveBackKeyBack();
    Hide();
}

}  // namespace game
