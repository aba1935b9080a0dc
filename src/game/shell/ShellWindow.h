#pragma once
// The base every window of the game derives from, so the window conventions hold by construction:
//   - opening a window is showing it (Show), and a window that reports back takes its callbacks in
//     its own Init, which only stores values and fills widgets: callers may call it before or after
//     Show;
//   - before the window is first shown (Awake, also when built hidden) it hooks its buttons (SetUp),
//     registers with LocalizationManager and applies its texts and fonts once (Notify); Notify runs
//     again on every language change, shown or not, until the window is destroyed (OnDestroy);
//   - the back key follows the window's BackKeyRule on every show and hide, whatever hid it; the
//     action it hands the back-key manager does nothing once the window is gone;
//   - close handlers play the button click first (PlayButtonSound), hide, and run the callback in the
//     order the window documents.
// The window's widgets live on children of its object, named after the window's fields, so the
// automation driver reaches them as "window/widget".
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/data/ILocalizationObsever.h"
#include "game/shell/BackKeyRule.h"
#include "game/shell/Callback.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ShellWindow : public engine::Behaviour, public ILocalizationObsever {
  public:
    explicit ShellWindow(BackKeyRule rule) : backKeyRule_(rule) {}

    void Show();
    void Hide();
    bool IsShown() const;
    BackKeyRule backKeyRule() const { return backKeyRule_; }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    // Leaves LocalizationManager, so a destroyed window is never told of a language change.
    void OnDestroy() final;
    // Fonts of every text of the window (the current language's), then the fixed labels.
    void Notify() final;

    // The text of a localization identifier in the current language; the identifier itself when no
    // LocalizationManager exists.
    static std::string Localized(const std::string& key);
    // SoundManager::PlayButton, when there is a sound manager.
    static void PlayButtonSound();

  protected:
    // One-time set-up, before the first show: hook the buttons.
    virtual void SetUp() {}
    // The fixed labels (identifiers resolved now); caller-supplied texts are left alone.
    virtual void ApplyTexts() {}
    // The handler that becomes the current back-key action under the Dismiss and Screen rules.
    virtual Callback BackKeyAction() { return DoNothing(); }
    // After the back key has been bound (shown) or restored (hidden).
    virtual void OnShown() {}
    virtual void OnHidden() {}

    // Calls `handler` when `button` is clicked (button may be null: nothing is hooked).
    void Hook(engine::ui::Button* button, Callback handler);

  private:
    BackKeyRule backKeyRule_;
    bool boundBackKey_ = false;  // this window pushed the current back-key action
    std::vector<engine::ui::Text*> texts_;
};

}  // namespace game
