/*
 * Pops a reaction picture in over the conversation. Build stacks the three pictures in one place,
 * inactive, under a hidden root, and the public Play methods each pass one picture and its
 * animation state to Play. Nothing here takes a picture down again: DialogueNpcWindows deactivates
 * it and hides the overlay.
 */
#include "game/dialogue/DialogueEffectUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogueAnimations.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* DialogueEffectUI::Build(const UiBuilder& container, const DialogueArt& art) {
    UiBuilder root = container.Empty("dialogueEffectUI");
    root.Stretch().Hidden();
    UiBuilder layer = root.Image("dialogueWindowImage");
    layer.Stretch().Tint(engine::Color::Clear());
    layer.Get<engine::ui::Image>()->raycastTarget = false;

    auto* ui = root.object()->AddComponent<DialogueEffectUI>();
    ui->dialogueWindowImage = layer.Get<engine::ui::Image>();
    // Just right of the portrait, where the eye goes when the character reacts; low enough that even
    // at the pop's overshoot it stays clear of the play display's card in the top-left corner.
    struct Slot {
        const char* name;
        const engine::PicturePtr& picture;
        engine::Color plain;
        // Where the loop stores the built object, so that each slot fills its own member of ui.
        engine::GameObject** field;
    } slots[] = {{"heartImage", art.heartIcon, root.theme().heart, &ui->heartImage},
                 {"badImage", art.badIcon, root.theme().slate, &ui->badImage},
                 {"fistImage", art.fistIcon, root.theme().brick, &ui->fistImage}};
    for (const Slot& s : slots) {
        UiBuilder image = root.Image(s.name, s.picture);
        // The pivot is the centre, so as laid out the picture spans 800 to 1056 across and 512 to
        // 768 up from the bottom left corner.
        image.Anchor(anchor::BottomLeft).Pivot({0.5f, 0.5f}).Size(256, 256).Pos(928, 640);
        // Without an icon the image is tinted, so a plain coloured square still shows the
        // reaction.
        if (!s.picture) image.Tint(s.plain);
        image.Get<engine::ui::Image>()->raycastTarget = false;
        image.Get<engine::ui::Image>()->preserveAspect = true;
        image.object()->SetActive(false);
        *s.field = image.object();
    }
    root.object()->AddComponent<engine::Animator>(DialogueAnimations::Effect());
    return root.object();
}

void DialogueEffectUI::SetUp() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

// Needs the picture Build stored; without an animator it still appears, only with no pop.
void DialogueEffectUI::Play(engine::GameObject* image, const char* state) {
    Show();
    image->SetActive(true);
    if (animator_) animator_->Play(state);
}

void DialogueEffectUI::PlayHeartUpAni() {
    Play(heartImage, STATE_HEART_UP);
}
void DialogueEffectUI::PlayBadUpAni() {
    Play(badImage, STATE_BAD_UP);
}
void DialogueEffectUI::PlayFistUpAni() {
    Play(fistImage, STATE_FIST_UP);
}

}  // namespace game
