/*
 * Builds a window holding two pages of the help book and shows one of them at a time. Build
 * creates both pages once and leaves the choice to Init, which also keeps the action for the exit;
 * the button and the back key both end in OnExitButton, which uses that action up.
 */
#include "game/tutorial/TutorialPopUpUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;

engine::GameObject* TutorialPopUpUI::Build(const UiBuilder& container, const ShellArt& shellArt,
                                           const TutorialArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "tutorialPopUpUI");
    UiBuilder panel =
        WindowLook::MessagePanel(root, shellArt, TutorialPages::PANEL_WIDTH, TutorialPages::PANEL_HEIGHT);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    auto* ui = root.object()->AddComponent<TutorialPopUpUI>();
    for (int i = 0; i < PAGE_COUNT; ++i)
        ui->pages[size_t(i)] = TutorialPages::Build(BOOK_PAGES[size_t(i)], panel, art, ui->texts);
    UiBuilder exit = WindowLook::RowButton(panel, "exitButton", engine::ui::ButtonStyle::Primary, 0);
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->exitButtonText = exit.object()->Find("exitButtonText")->GetComponent<engine::ui::Text>();
    root.object()->AddComponent<PortraitFit>();
    return root.object();
}

void TutorialPopUpUI::SetUp() {
    Hook(exitButton, [this] { OnExitButton(); });
}

void TutorialPopUpUI::ApplyTexts() {
    titleText->SetText(Localized("TUTORIAL_TITLE"));
    exitButtonText->SetText(Localized("POP_UP_OK"));
    texts.Apply();
}

void TutorialPopUpUI::Init(Callback exitAction, int index) {
    // An empty action becomes DoNothing, so OnExitButton can call it without a test.
    exitAction_ = exitAction ? std::move(exitAction) : DoNothing();
    // The index counts the pop-up's own pages, not the book's: 1 shows book page 3, while 5 or -1
    // falls back to 0.
    pageIndex_ = index >= 0 && index < PAGE_COUNT ? index : 0;
    for (int i = 0; i < PAGE_COUNT; ++i) pages[size_t(i)]->SetActive(i == pageIndex_);
}

void TutorialPopUpUI::OnExitButton() {
    PlayButtonSound();
    // Hidden before the action runs, or a pop-up reopened by the action would be closed again at
    // once.
    Hide();
    // Taken out first: the action may open the pop-up again with a new one.
    Callback action = std::exchange(exitAction_, DoNothing());
    action();
}

}  // namespace game
