/*
 * Puts up a prompt with one button that ends the application and one that only closes the prompt.
 * Build creates the objects and hands the component its pointers, which SetUp and ApplyTexts then
 * use without checking. No callback is stored: both outcomes are fixed in the handlers.
 */
#include "game/shell/ApplicaitonQuitUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;

engine::GameObject* ApplicaitonQuitUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "applicaitonQuitUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1280, 680);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder contents = WindowLook::Message(panel, "contentsText", 170, 230);
    UiBuilder quit = WindowLook::RowButton(panel, "quitButton", engine::ui::ButtonStyle::Primary, 0);
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);

    auto* ui = root.object()->AddComponent<ApplicaitonQuitUI>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->quitButton = quit.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->contentsText = contents.Get<engine::ui::Text>();
    // Looked up by object name, which is the button's name with "Text" added; the two have to
    // change together.
    ui->quitButtonText = quit.object()->Find("quitButtonText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void ApplicaitonQuitUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
    Hook(quitButton, [this] { OnQuitButton(); });
}

void ApplicaitonQuitUI::ApplyTexts() {
    titleText->SetText(Localized("APPLICATION_QUIT_UI_TITLE"));
    contentsText->SetText(Localized("APPLICATION_QUIT_UI_CONTENTS"));
    quitButtonText->SetText(Localized("APPLICATION_QUIT_UI_QUIT_BUTTON"));
}

void ApplicaitonQuitUI::OnExitButton() {
    // Under the Dismiss rule, hiding also gives the back key its earlier action again.
    Hide();
}

void ApplicaitonQuitUI::OnQuitButton() {
    // Without a platform system the press has no effect and the prompt stays open.
    if (auto* platform = runtime().GetSystem<engine::Platform>()) platform->Quit();
}

}  // namespace game
