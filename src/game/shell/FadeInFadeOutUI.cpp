/*
 * Runs a timed cover fade as a routine: opacity 0 to 1, the caller's callback, then 1 to 0. Both
 * Init forms set up the title and pass through Begin, which shows the window and replaces a
 * running fade with the plain or the titled sequence. Both sequences use Fade for the opacity
 * steps and hold the back-key manager off until the end. The fading_ flag tells OnHidden whether a
 * hide has cut a sequence short.
 */
#include "game/shell/FadeInFadeOutUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/BackButtonManager.h"

namespace game {

using engine::ui::UiBuilder;

namespace {
std::string CheckSeconds(const char* field, float value) {
    // NaN and infinity are refused along with negatives: an infinite duration would add 0 to t in
    // each frame, so the fade would not end.
    if (std::isfinite(value) && value >= 0) return {};
    return std::string("fadeInFadeOutUI.") + field + ": must be a number of seconds >= 0, got " +
           std::to_string(value);
}
}  // namespace

std::string FadeInFadeOutUIDef::Validate() const {
    for (auto [field, value] :
         {std::pair{"fadeOutTime", fadeOutTime}, std::pair{"fadeInTime", fadeInTime},
          std::pair{"titleFadeOutTime", titleFadeOutTime}, std::pair{"titleShowTime", titleShowTime},
          std::pair{"titleFadeInTime", titleFadeInTime}})
        if (std::string e = CheckSeconds(field, value); !e.empty()) return e;
    return {};
}

engine::GameObject* FadeInFadeOutUI::Build(const UiBuilder& parent, const FadeInFadeOutUIDef& def) {
    UiBuilder root = parent.Empty("fadeInFadeOutUI");
    root.Stretch().Hidden();
    // The cover takes the pointer: nothing under a fade can be pressed.
    UiBuilder cover = root.Image("image");
    cover.Stretch().Tint(def.coverColor.WithAlpha(0));
    UiBuilder title = root.Label("titleText", "", engine::ui::TextStyle::Title);
    title.Anchor(engine::ui::anchor::Center)
        .Size(1600, 240)
        .FontSize(76)
        .Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
    title.Tint(root.theme().cream.WithAlpha(0));
    title.Get<engine::ui::Text>()->raycastTarget = false;

    auto* ui = root.object()->AddComponent<FadeInFadeOutUI>();
    ui->fadeOutTime = def.fadeOutTime;
    ui->fadeInTime = def.fadeInTime;
    ui->titleFadeOutTime = def.titleFadeOutTime;
    ui->titleShowTime = def.titleShowTime;
    ui->titleFadeInTime = def.titleFadeInTime;
    ui->image = cover.Get<engine::ui::Image>();
    ui->titleText = title.Get<engine::ui::Text>();
    return root.object();
}

void FadeInFadeOutUI::Init(Callback action) {
    // A plain fade leaves the title's opacity alone, so a title left over from an earlier fade has
    // to be switched off here.
    titleText->gameObject()->SetActive(false);
    Begin(std::move(action), false);
}

void FadeInFadeOutUI::Init(Callback action, std::string title) {
    titleText->SetText(std::move(title));
    titleText->gameObject()->SetActive(true);
    Begin(std::move(action), true);
}

// Both sequences run under the one name ROUTINE, so stopping it drops whichever is active. The new
// one starts again from opacity 0, whatever the cover showed at that moment, and the dropped
// callback is overwritten before it can run.
void FadeInFadeOutUI::Begin(Callback action, bool withTitle) {
    fadeInAction = std::move(action);
    if (!IsShown()) Show();
    StopRoutine(ROUTINE);
    StartRoutine(ROUTINE, withTitle ? FadeOutFadeInTitle() : FadeOutFadeIn());
}

float FadeInFadeOutUI::CoverOpacity() const {
    return image->color.a;
}

engine::Routine FadeInFadeOutUI::FadeOutFadeIn() {
    fading_ = true;
    SetBackKeyHandling(false);
    co_await Fade(0, 1, fadeOutTime, false);
    RunCallback(fadeInAction);
    co_await Fade(1, 0, fadeInTime, false);
    // Cleared before Hide so that OnHidden takes this for a normal end and leaves switching the
    // back key on to the last line.
    fading_ = false;
    Hide();
    SetBackKeyHandling(true);
}

engine::Routine FadeInFadeOutUI::FadeOutFadeInTitle() {
    fading_ = true;
    SetBackKeyHandling(false);
    co_await Fade(0, 1, titleFadeOutTime, true);
    // Cover and title stay opaque during this wait. With the default times the callback runs about
    // 3 seconds after the start (1 + 2) and the window hides about 1 second later.
    co_await engine::Seconds(titleShowTime);
    RunCallback(fadeInAction);
    co_await Fade(1, 0, titleFadeInTime, true);
    fading_ = false;
    Hide();
    SetBackKeyHandling(true);
}

engine::Routine FadeInFadeOutUI::Fade(float from, float to, float d, bool withTitle) {
    // t is a member shared by both halves of a sequence, so each half has to restart it.
    t = 0;
    float alpha = from;
    SetOpacity(alpha, withTitle);
    for (;;) {
        // A zero duration is a jump: frame seconds / 0 would be infinite, or NaN in a frame of no time.
        t += d > 0 ? engine::Time::deltaTime() / d : 1;
        // The clamp absorbs the overshoot of the last step. With d = 0.5 and frames of 0.3 s, t
        // goes 0.6, then 1.2, and the opacity going from 0 to 1 is 0.6, then 1.
        alpha = engine::Lerp(from, to, engine::Clamp01(t));
        SetOpacity(alpha, withTitle);
        co_await engine::NextFrame();
        // Tested after the wait, so the target opacity has had its frame before the caller goes on
        // to the callback or to Hide.
        if (alpha == to) break;
    }
}

void FadeInFadeOutUI::SetOpacity(float alpha, bool withTitle) {
    image->color.a = alpha;
    if (withTitle) titleText->color.a = alpha;
}

void FadeInFadeOutUI::SetBackKeyHandling(bool on) {
    if (BackButtonManager::instance) BackButtonManager::instance->SetEnabled(on);
}

void FadeInFadeOutUI::OnHidden() {
    // Hidden in the middle of a fade, the routine is gone: the back key must not stay switched off.
    if (fading_) {
        fading_ = false;
        SetBackKeyHandling(true);
    }
}

}  // namespace game
