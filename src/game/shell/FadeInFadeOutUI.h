#pragma once
// The full-screen cover that hides a change of scene: it fades to opaque, runs the callback while the
// screen is covered, fades back and hides itself. The title form shows an already localised title on
// the covered screen for titleShowTime before clearing. The back-key manager is switched off for the
// whole fade, so a release in that time is lost; the action current before the fade is current after.
//
// Each fade step adds frame seconds / duration to t from the frame the fade begins in, sets the
// opacity to the clamped interpolation and waits a frame; it ends in the frame after the opacity
// reaches its target. A duration of 0 jumps to the target in the first frame. The callback runs once
// per Init, when the cover is fully opaque and before it starts to clear.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/ShellWindow.h"

namespace engine::ui {
class Image;
}

namespace game {

struct FadeInFadeOutUIDef {
    // Seconds, each >= 0.
    float fadeOutTime = 0.5f;
    float fadeInTime = 0.5f;
    float titleFadeOutTime = 1.0f;
    float titleShowTime = 2.0f;
    float titleFadeInTime = 1.0f;
    engine::Color coverColor = engine::Color::FromHex("#3d2c2e");  // ink; only its opacity changes
    // Empty when the values can be used, else "fadeInFadeOutUI.<field>: <what is wrong>".
    std::string Validate() const;
};

class FadeInFadeOutUI : public ShellWindow {
  public:
    static constexpr const char* ROUTINE = "FadeOutFadeIn";

    // Builds the hidden window "fadeInFadeOutUI" filling `parent` (the whole screen, margins included).
    static engine::GameObject* Build(const engine::ui::UiBuilder& parent, const FadeInFadeOutUIDef& def);

    FadeInFadeOutUI() : ShellWindow(BackKeyRule::Leave) {}

    // Plain fade. Callers show the window first; a hidden window is shown here, so the order does not
    // matter. A fade already running is dropped (its callback does not run).
    void Init(Callback fadeInAction);
    // Fade with a title (already localised).
    void Init(Callback fadeInAction, std::string title);

    float CoverOpacity() const;
    bool IsFading() const { return fading_; }

    float fadeOutTime = 0.5f;
    float fadeInTime = 0.5f;
    float titleFadeOutTime = 1.0f;
    float titleShowTime = 2.0f;
    float titleFadeInTime = 1.0f;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Image* image = nullptr;  // the cover
    float t = 0;

  protected:
    void OnHidden() override;

  private:
    void Begin(Callback action, bool withTitle);
    engine::Routine FadeOutFadeIn();
    engine::Routine FadeOutFadeInTitle();
    // One fade step sequence, from -> to over d seconds; the title follows the cover when asked.
    engine::Routine Fade(float from, float to, float d, bool withTitle);
    void SetOpacity(float alpha, bool withTitle);
    static void SetBackKeyHandling(bool on);

    Callback fadeInAction = DoNothing();
    bool fading_ = false;
};

}  // namespace game
