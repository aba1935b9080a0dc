/*
 * Builds the credits window and sends its three link buttons out to web addresses. Build creates
 * the controls and stores them in the component's fields; SetUp and ApplyTexts then use those
 * fields without null tests, so a control added to the class has to be filled in Build too. The
 * link handlers differ only in their address and meet in Open, which tries the platform first and
 * falls back to a toast.
 */
#include "game/title/CreditsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/WindowLook.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* CreditsUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = WindowLook::ModalRoot(container, "creditsUI");
    UiBuilder panel = WindowLook::MessagePanel(root, art, 1320, 820);
    UiBuilder title = WindowLook::Title(panel, "titleText");
    UiBuilder exit = WindowLook::CloseButton(panel, "exitButton", art);
    UiBuilder about = WindowLook::Message(panel, "aboutText", 170, 400);
    // The links share one size and one row, so only x tells them apart. The label starts empty
    // because ApplyTexts writes it.
    auto link = [&](const char* name, float x) {
        UiBuilder b = panel.Button(name, "", ButtonStyle::Secondary);
        b.Anchor(anchor::Bottom).Size(WindowLook::kButtonWidth, WindowLook::kButtonHeight).Pos(x, 200);
        return b;
    };
    UiBuilder twitter = link("twitterButton", -250);
    UiBuilder google = link("googleButton", 250);
    // The iOS page's button takes the Android one's place in a build for that store.
    UiBuilder apple = link("appleButton", 250);

    auto* ui = root.object()->AddComponent<CreditsUI>();
    ui->twitterButton = twitter.Get<engine::ui::Button>();
    ui->googleButton = google.Get<engine::ui::Button>();
    ui->appleButton = apple.Get<engine::ui::Button>();
    ui->exitButton = exit.Get<engine::ui::Button>();
    ui->titleText = title.Get<engine::ui::Text>();
    ui->aboutText = about.Get<engine::ui::Text>();
    // Relies on the button's label child being named after the button: "twitterButton" is searched
    // for "twitterButtonText". The result is used unchecked, so the two names must stay in step.
    auto label = [](const UiBuilder& b) {
        return b.object()->Find(b.object()->name() + "Text")->GetComponent<engine::ui::Text>();
    };
    ui->twitterButtonText = label(twitter);
    ui->googleButtonText = label(google);
    ui->appleButtonText = label(apple);
    return root.object();
}

void CreditsUI::SetUp() {
    Hook(twitterButton, [this] { OnTwitterButton(); });
    Hook(googleButton, [this] { OnGoogleButton(); });
    Hook(appleButton, [this] { OnAppleButton(); });
    Hook(exitButton, [this] { OnExitButton(); });
    // Both store buttons stand at x 250, so only one of them may be active at a time.
    googleButton->gameObject()->SetActive(true);
    appleButton->gameObject()->SetActive(false);
}

void CreditsUI::ApplyTexts() {
    titleText->SetText(Localized("CREDITS_UI_TITLE"));
    aboutText->SetText(Localized("CREDITS_UI_ABOUT"));
    twitterButtonText->SetText(Localized("CREDITS_UI_NEWS"));
    googleButtonText->SetText(Localized("CREDITS_UI_ANDROID"));
    appleButtonText->SetText(Localized("CREDITS_UI_IOS"));
}

void CreditsUI::OnTwitterButton() {
    Open(SOCIAL_URL);
}
void CreditsUI::OnGoogleButton() {
    Open(ANDROID_URL);
}
void CreditsUI::OnAppleButton() {
    Open(IOS_URL);
}

void CreditsUI::Open(const std::string& url) {
    PlayButtonSound();
    auto* platform = runtime().GetSystem<engine::Platform>();
    // A missing platform system and a refused link end the same way, in the notice below.
    if (platform && platform->OpenLink(url)) return;
    if (CanvasManager::instance && CanvasManager::instance->toastPopUpUI) {
        CanvasManager::instance->toastPopUpUI->Show();
        CanvasManager::instance->toastPopUpUI->Init(Localized(LINK_FAILED_TEXT));
    }
}

void CreditsUI::OnExitButton() {
    PlayButtonSound();
    Hide();
}

}  // namespace game
