/*
 * Builds a modal window with a message and three buttons, and runs the callback that matches the
 * button pressed. Build creates the widgets and stores pointers to them, SetUp ties the buttons to
 * the handlers, and ApplyTexts loads the localised labels and the message template. Init then
 * supplies the three callbacks and fills the item's name into that template, so the template must
 * be loaded before Init runs.
 */
#include "game/hud/ItemUsePopUpUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/HudFormat.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;

engine::GameObject* ItemUsePopUpUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "itemUsePopUpUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1200, 600);
    UiBuilder contents = WindowLook::Message(panel, "contentsText", 150, 230);
    UiBuilder drop = WindowLook::RowButton(panel, "dropButton", ButtonStyle::Secondary, -250);
    // The new label names are what the Find calls below look for, and their results are used
    // without a null check, so both places must change together.
    WindowLook::RenameLabel(drop, "dropText");
    UiBuilder eat = WindowLook::RowButton(panel, "eatButton", ButtonStyle::Primary, 250);
    WindowLook::RenameLabel(eat, "eatText");
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);

    auto* ui = root.object()->AddComponent<ItemUsePopUpUI>();
    ui->contentsText = contents.Get<engine::ui::Text>();
    ui->eatButton = eat.Get<engine::ui::Button>();
    ui->dropButton = drop.Get<engine::ui::Button>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->eatText = eat.object()->Find("eatText")->GetComponent<engine::ui::Text>();
    ui->dropText = drop.object()->Find("dropText")->GetComponent<engine::ui::Text>();
    return root.object();
}

void ItemUsePopUpUI::SetUp() {
    Hook(eatButton, [this] { OnEatButton(); });
    Hook(dropButton, [this] { OnDropButton(); });
    Hook(exitButton, [this] { OnExitButton(); });
}

void ItemUsePopUpUI::ApplyTexts() {
    eatText->SetText(Localized("ITME_USE_POP_UP_UI_EAT"));
    dropText->SetText(Localized("ITME_USE_POP_UP_UI_DROP"));
    // Stored with its placeholder still in it, so Init can fill in a different item each time.
    originalContents = Localized("ITME_USE_POP_UP_UI_CONTENTS");
}

// An empty callback becomes DoNothing, so a choice left over from an earlier item cannot run.
void ItemUsePopUpUI::Init(const std::string& itemName, Callback eat, Callback drop, Callback exit) {
    eatAction = eat ? std::move(eat) : DoNothing();
    dropAction = drop ? std::move(drop) : DoNothing();
    exitAction = exit ? std::move(exit) : DoNothing();
    contentsText->SetText(HudFormat::ReplaceAll(originalContents, itemArgumentName, itemName));
}

// The action runs before Hide, so the window is still up while it works.
void ItemUsePopUpUI::OnEatButton() {
    PlayButtonSound();
    RunCallback(eatAction);
    Hide();
}

void ItemUsePopUpUI::OnDropButton() {
    PlayButtonSound();
    RunCallback(dropAction);
    Hide();
}

void ItemUsePopUpUI::OnExitButton() {
    RunCallback(exitAction);
    PlayButtonSound();
    Hide();
}

}  // namespace game
