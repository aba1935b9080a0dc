#include "game/world/InteractionIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Util.h"

namespace game {

void InteractionIcon::Awake() {
    if (!icon) return;
    iconSprite_ = icon->GetComponent<engine::SpriteRenderer>();
    icon->SetActive(false);
}

void InteractionIcon::OnEnable() {
    if (iconSprite_) iconSprite_->color = engine::Color::White().WithAlpha(0.0f);
}

void InteractionIcon::Show() {
    if (!icon) return;
    icon->SetActive(true);
    if (!iconSprite_) return;
    iconSprite_->color = engine::Color::White().WithAlpha(0.0f);
    // Coming back while the hint fades out cancels the fade and the hiding, so the two never fight.
    StopRoutine(ROUTINE_HIDE);
    StopRoutine(ROUTINE_FADE);
    StartRoutine(ROUTINE_FADE, Util::FadeTo(1.0f, showTime, iconSprite_));
}

void InteractionIcon::Hide() {
    StopRoutine(ROUTINE_HIDE);
    StartRoutine(ROUTINE_HIDE, HideRoutine());
}

engine::Routine InteractionIcon::HideRoutine() {
    // The fade runs beside the wait, so the icon goes after showTime whatever alpha it has reached.
    if (iconSprite_) {
        StopRoutine(ROUTINE_FADE);
        StartRoutine(ROUTINE_FADE, Util::FadeTo(0.0f, showTime, iconSprite_));
    }
    co_await engine::RealSeconds(showTime);
    if (icon) icon->SetActive(false);
}

}  // namespace game
