/*
 * Shows the help pages one at a time and turns them with two arrows. Build creates all the pages
 * up front, with their labels in one TutorialPageTexts; from then on ShowPage decides which page,
 * arrows and page number are visible, and both the arrow handlers and OnShown go through it. The
 * exit action is set separately by Init and is kept from one showing to the next.
 */
#include "game/tutorial/TutorialUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {

UiBuilder Arrow(const UiBuilder& panel, const char* name, const engine::PicturePtr& icon, float x) {
    UiBuilder b = panel.Button(name, "", engine::ui::ButtonStyle::Plain);
    b.Anchor(anchor::Bottom).Size(128, 128).Pos(x, 60);
    auto* face = b.Get<engine::ui::Image>();
    auto* button = b.Get<engine::ui::Button>();
    face->SetPicture(icon);
    face->preserveAspect = true;
    // Pressed, the arrow darkens by one tone, as the pill buttons do.
    button->colors = {engine::Color::White(), engine::Color{0.95f, 0.95f, 0.95f, 1},
                      engine::Color{0.82f, 0.8f, 0.78f, 1}, engine::Color{0.8f, 0.8f, 0.8f, 0.5f}};
    // With no icon there is no picture to see, so the sand tint gives the button a visible face;
    // the other states keep their tints.
    if (!icon) button->colors.normal = panel.theme().sand;
    return b;
}

}  // namespace

engine::GameObject* TutorialUI::Build(const UiBuilder& container, const ShellArt& shellArt,
                                      const TutorialArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "tutorialUI");
    UiBuilder panel =
        WindowLook::MessagePanel(root, shellArt, TutorialPages::PANEL_WIDTH, TutorialPages::PANEL_HEIGHT);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", shellArt);
    auto* ui = root.object()->AddComponent<TutorialUI>();
    for (int i = 0; i < PAGE_COUNT; ++i)
        ui->pages[size_t(i)] = TutorialPages::Build(i, panel, art, ui->texts);
    UiBuilder prev = Arrow(panel, "prevButton", art.prevArrow, -300);
    UiBuilder next = Arrow(panel, "nextButton", art.nextArrow, 300);
    UiBuilder number = panel.Label("pageNumberText", "");
    // The 360 wide number spans -180 to 180 around the centre, and the 128 wide arrows at -300 and
    // 300 begin 236 away from it, so they do not overlap.
    number.Anchor(anchor::Bottom).Size(360, 128).Pos(0, 60).NoWrap();
    number.Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle).FontSize(44);
    number.Get<engine::ui::Text>()->raycastTarget = false;

    ui->prevButton = prev.Get<engine::ui::Button>();
    ui->nextButton = next.Get<engine::ui::Button>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->pageNumberText = number.Get<engine::ui::Text>();
    root.object()->AddComponent<PortraitFit>();
    return root.object();
}

void TutorialUI::SetUp() {
    Hook(prevButton, [this] { OnPrevButton(); });
    Hook(nextButton, [this] { OnNextButton(); });
    Hook(exitButton, [this] { OnExitButton(); });
}

void TutorialUI::ApplyTexts() {
    titleText->SetText(Localized("TUTORIAL_TITLE"));
    texts.Apply();
}

void TutorialUI::Init(Callback exitAction) {
    exitAction_ = std::move(exitAction);
}

void TutorialUI::OnShown() {
    ShowPage(0);
}

// Does not clamp: callers pass 0 to PAGE_COUNT - 1. The index counts from 0 and the label from 1,
// so with five pages index 1 shows both arrows and "2 / 5".
void TutorialUI::ShowPage(int index) {
    pageIndex_ = index;
    for (int i = 0; i < PAGE_COUNT; ++i) pages[size_t(i)]->SetActive(i == index);
    prevButton->gameObject()->SetActive(index > 0);
    nextButton->gameObject()->SetActive(index < PAGE_COUNT - 1);
    pageNumberText->SetText(std::to_string(index + 1) + " / " + std::to_string(PAGE_COUNT));
}

void TutorialUI::OnNextButton() {
    PlayButtonSound();
    // The bound is tested here although the arrow is hidden on the last page, because the handler
    // is public and can be called without it; the click sounds either way.
    if (pageIndex_ < PAGE_COUNT - 1) ShowPage(pageIndex_ + 1);
}

void TutorialUI::OnPrevButton() {
    PlayButtonSound();
    if (pageIndex_ > 0) ShowPage(pageIndex_ - 1);
}

void TutorialUI::OnExitButton() {
    PlayButtonSound();
    // A given action replaces the hiding, so it has to close the book itself if that is wanted.
    if (exitAction_)
        exitAction_();
    else
        Hide();
}

}  // namespace game
