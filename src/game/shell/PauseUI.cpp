/*
 * Builds the pause window and gives its two buttons different ways out. Build creates the widgets
 * and fills the fields, SetUp connects the buttons, and ApplyTexts writes all three texts from
 * fixed localisation keys, so callers supply only the exit callback through Init. The exit handler
 * runs its callback before hiding, while the title handler hides first and runs its action
 * afterwards.
 */
#include "game/shell/PauseUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;

engine::GameObject* PauseUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "pauseUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1320, 700);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder contents = WindowLook::Message(panel, "contentsText", 170, 230);
    UiBuilder toTitle = WindowLook::RowButton(panel, "TitleButton", engine::ui::ButtonStyle::Secondary, 0);
    // The Find below looks the label up by this name, so the two strings must stay the same.
    WindowLook::RenameLabel(toTitle, "titleButtonText");
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);

    auto* ui = root.object()->AddComponent<PauseUI>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->TitleButton = toTitle.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->contentsText = contents.Get<engine::ui::Text>();
    ui->titleButtonText = toTitle.object()->Find("titleButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void PauseUI::Init(Callback exitCallback) {
    exitAction = std::move(exitCallback);
}

void PauseUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
    Hook(TitleButton, [this] { OnTitleButton(); });
}

void PauseUI::ApplyTexts() {
    titleText->SetText(Localized("PAUSE_UI_TITLE"));
    contentsText->SetText(Localized("PAUSE_UI_CONTENTS"));
    titleButtonText->SetText(Localized("PAUSE_UI_TITLE_BUTTON"));
}

void PauseUI::OnExitButton() {
    PlayButtonSound();
    RunCallback(exitAction);
    Hide();
}

void PauseUI::OnTitleButton() {
    PlayButtonSound();
    Hide();  // gives the back key back, like every dismissible window
    // Tested before the call because this field starts empty, unlike exitAction, which starts as
    // DoNothing. With nothing set, the button just closes the window.
    if (titleAction) titleAction();
}

}  // namespace game
