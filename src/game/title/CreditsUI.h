#pragma once
// The credits: who made the game, and three links out (the makers' news page, the game's page for
// Android and for iOS), each opened through the platform's link service, which lets only web addresses
// through. The Android link shows and the iOS one is hidden, as this build serves the Android store. A
// link the device cannot open says so in a notice. Exit (and the back key) clicks and hides.
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellWindow.h"

namespace game {

class CreditsUI : public ShellWindow {
  public:
    static constexpr const char* SOCIAL_URL = "https://alleypaw.example/news";
    static constexpr const char* ANDROID_URL = "https://alleypaw.example/android";
    static constexpr const char* IOS_URL = "https://alleypaw.example/ios";
    static constexpr const char* LINK_FAILED_TEXT = "CREDITS_UI_LINK_FAILED";

    // Builds the hidden window "creditsUI" filling `container`.
    static engine::GameObject* Build(const engine::ui::UiBuilder& container, const ShellArt& art);

    CreditsUI() : ShellWindow(BackKeyRule::Dismiss) {}

    void OnTwitterButton();
    void OnGoogleButton();
    void OnAppleButton();
    void OnExitButton();  // click, hide

    engine::ui::Button* twitterButton = nullptr;
    engine::ui::Button* googleButton = nullptr;
    engine::ui::Button* appleButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* aboutText = nullptr;
    engine::ui::Text* twitterButtonText = nullptr;
    engine::ui::Text* googleButtonText = nullptr;
    engine::ui::Text* appleButtonText = nullptr;

  protected:
    void SetUp() override;
    void ApplyTexts() override;
    Callback BackKeyAction() override {
        return [this] { OnExitButton(); };
    }

  private:
    void Open(const std::string& url);
};

}  // namespace game
