/*
 * Shows two full-screen images in turn to make a pulsing flash. Build creates both inactive and
 * adds an Animator beside the window component; the controller's tracks then switch them on and
 * off by name. PlayUnderAttackAni starts a looping state that does not end by itself, so
 * PlayUnderAttackIdleAni has to be called to stop it.
 */
#include "game/hud/UnderAttackUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

using engine::ui::UiBuilder;

namespace {
// A hard flash, then a softer glow: a throb of about two beats a second for as long
// as the cat is hurt.
constexpr const char* kController = R"({
  "defaultState": "underattack_idle",
  "states": [ { "name": "underattack_idle", "clip": "idle" }, { "name": "underattack_play", "clip": "play" } ],
  "clips": {
    "idle": { "length": 0.1, "tracks": [
      { "property": "active", "path": "underAttackEdge", "keys": [ [0, false] ] },
      { "property": "active", "path": "underAttackGlow", "keys": [ [0, false] ] } ] },
    "play": { "length": 0.5, "loop": true, "tracks": [
      { "property": "active", "path": "underAttackEdge", "keys": [ [0, true], [0.22, false] ] },
      { "property": "active", "path": "underAttackGlow", "keys": [ [0, false], [0.22, true], [0.44, false] ] } ] }
  }
})";
}  // namespace

// In the play state the edge is on from 0 to 0.22 seconds and the glow from 0.22 to 0.44, then
// both are off until the loop restarts at 0.5.
std::shared_ptr<const engine::AnimatorController> UnderAttackUI::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::LoadText(kController, "under_attack").controller;
    return controller;
}

engine::GameObject* UnderAttackUI::Build(const UiBuilder& container, const HudArt& art) {
    UiBuilder root = container.Empty("underAttackUI");
    root.Stretch().Hidden();
    const engine::Color red = root.theme().heart;
    // The names must match the paths in the controller text, or the tracks find nothing to switch.
    for (auto [name, alpha] : {std::pair{"underAttackEdge", 1.0f}, std::pair{"underAttackGlow", 0.6f}}) {
        UiBuilder edge = root.Image(name, art.underAttack);
        edge.Stretch();
        auto* image = edge.Get<engine::ui::Image>();
        image->raycastTarget = false;  // play goes on under the flash
        if (art.underAttack) {
            // Sliced, so the band keeps its width on a tall phone instead of stretching.
            image->type = engine::ui::ImageType::Sliced;
            image->border = {130, 130, 130, 130};
            image->color = engine::Color::White().WithAlpha(alpha);
        } else {
            // A plain tint would cover the whole screen, so it is kept faint: 0.25 for the edge
            // and 0.15 for the glow.
            image->color = red.WithAlpha(0.25f * alpha);
        }
        edge.object()->SetActive(false);
    }
    root.object()->AddComponent<engine::Animator>(Controller());
    root.object()->AddComponent<UnderAttackUI>();
    return root.object();
}

void UnderAttackUI::SetUp() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

void UnderAttackUI::PlayUnderAttackAni() {
    Show();
    if (animator_) animator_->Play(STATE_UNDERATTACK_PLAY);
}

void UnderAttackUI::PlayUnderAttackIdleAni() {
    // A call while hidden changes nothing, so callers need not check first.
    if (!IsShown()) return;
    if (animator_) animator_->Play(STATE_UNDERATTACK_IDLE);
    Hide();
}

}  // namespace game
