/*
 * Builds a modal message panel with a title, a body and one OK button, and passes a click on that
 * button to a callback from the caller. Build creates the widgets and stores them in the
 * component; the base class's Awake then calls SetUp and, through Notify, ApplyTexts. ApplyTexts
 * uses the text pointers unchecked, so they must be filled before Awake runs.
 */
#include "game/shell/SaveWarning.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;

engine::GameObject* SaveWarning::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "saveWarning");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1360, 720);
    UiBuilder title = WindowLook::Title(panel, "warningTitletext");
    title.Tint(root.theme().brick);
    UiBuilder contents = WindowLook::Message(panel, "warningContentsText", 170, 230);
    UiBuilder ok = WindowLook::RowButton(panel, "okButton", engine::ui::ButtonStyle::Primary, 0);
    WindowLook::RenameLabel(ok, "okText");

    auto* ui = root.object()->AddComponent<SaveWarning>();
    ui->okButton = ok.Get<engine::ui::Button>();
    ui->warningTitletext = title.Get<engine::ui::Text>();
    ui->warningContentsText = contents.Get<engine::ui::Text>();
    // Found by the name RenameLabel gave it above; the two strings must stay equal.
    ui->okText = ok.object()->Find("okText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void SaveWarning::Init(Callback okCallback) {
    okAction = std::move(okCallback);
}

void SaveWarning::SetUp() {
    // okAction is read at click time, so an Init made after this hook still takes effect.
    Hook(okButton, [this] { OnOkButton(); });
}

void SaveWarning::ApplyTexts() {
    warningTitletext->SetText(Localized("SAVE_WARNING_TITLE"));
    warningContentsText->SetText(Localized("SAVE_WARNING_CONTENTS"));
    okText->SetText(Localized("SAVE_WARNING_OK"));
}

void SaveWarning::OnOkButton() {
    RunCallback(okAction);
}

}  // namespace game
