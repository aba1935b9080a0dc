/*
 * Plays a short ring animation wherever the pointer is pressed. Build makes a full-size root
 * holding one small effect object, which carries two ring images and the Animator that drives them
 * by child name. Awake fetches that Animator, and Update then polls the input every frame. There
 * is a single effect object, so a new press takes the ring away from the previous spot.
 */
#include "game/shell/TouchEffectUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// The ring grows for a third of a second: bright for the first half, then the soft ring takes over
// and grows on, which reads as a fade without any alpha track.
constexpr const char* kController = R"({
  "defaultState": "Idle",
  "states": [ { "name": "Idle", "clip": "idle" }, { "name": "Play", "clip": "play" } ],
  "clips": {
    "idle": { "length": 0.1, "tracks": [
      { "property": "active", "path": "ring", "keys": [ [0, false] ] },
      { "property": "active", "path": "ringSoft", "keys": [ [0, false] ] } ] },
    "play": { "length": 0.34, "tracks": [
      { "property": "active", "path": "ring", "keys": [ [0, true], [0.17, false] ] },
      { "property": "active", "path": "ringSoft", "keys": [ [0, false], [0.17, true], [0.34, false] ] },
      { "property": "scale", "path": "ring", "keys": [ [0, [0.35, 0.35]], [0.17, [0.8, 0.8]] ] },
      { "property": "scale", "path": "ringSoft", "keys": [ [0.17, [0.8, 0.8]], [0.34, [1.15, 1.15]] ] } ] }
  }
})";

// An offset from the parent's bottom-left corner, where the effect waits until the first press.
constexpr engine::Vec2 kParked{10000, 10000};
}  // namespace

std::shared_ptr<const engine::AnimatorController> TouchEffectUI::Controller() {
    // Parsed on the first call and shared by every later one. Both rings have scale 0.8 at 0.17 s,
    // so the swap shows no jump: on the 180-unit effect the ring grows from 63 to 144 units, then
    // the soft one from 144 to 207.
    static const std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::LoadText(kController, "touch_effect").controller;
    return controller;
}

engine::GameObject* TouchEffectUI::Build(const UiBuilder& parent, const ShellArt& art) {
    UiBuilder root = parent.Empty("touchEffectUI");
    root.Stretch();
    UiBuilder effect = root.Empty("touchEffect");
    effect.Anchor(anchor::BottomLeft).Size(180, 180).Pivot({0.5f, 0.5f});
    // These names are the paths used in the controller's tracks; a renamed child would no longer
    // be animated.
    for (auto [name, picture] :
         {std::pair{"ring", art.touchRing}, std::pair{"ringSoft", art.touchRingSoft}}) {
        UiBuilder ring = effect.Image(name, picture);
        ring.Stretch();
        if (!picture) ring.Tint(root.theme().cream.WithAlpha(0.6f));
        ring.Get<engine::ui::Image>()->raycastTarget = false;
        // Hidden from the start, as in the Idle clip, so no ring depends on the animator's first
        // step to disappear.
        ring.object()->SetActive(false);
    }
    effect.object()->AddComponent<engine::Animator>(Controller());

    auto* ui = root.object()->AddComponent<TouchEffectUI>();
    ui->touchEffect = effect.object();
    return root.object();
}

void TouchEffectUI::Awake() {
    animator_ = touchEffect->GetComponent<engine::Animator>();
    touchEffect->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(kParked);
}

void TouchEffectUI::Update() {
    auto* input = runtime().GetSystem<engine::Input>();
    if (!input || !input->pointerPressed()) return;
    touchEffect->SetActive(false);
    touchEffect->SetActive(true);
    auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    // The pointer position is in screen pixels and the anchored position in canvas units. With the
    // bottom-left anchor and the centred pivot, the converted point becomes the ring's centre.
    engine::Vec2 at = canvas ? canvas->ScreenToCanvas(input->pointerPosition()) : input->pointerPosition();
    touchEffect->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(at);
    if (animator_) animator_->Play(PLAY_STATE);
}

}  // namespace game
