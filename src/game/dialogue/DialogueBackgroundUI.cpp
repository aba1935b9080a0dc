#include "game/dialogue/DialogueBackgroundUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/data/UtilHelpers.h"
#include "game/dialogue/DialogueAnimations.h"
#include "game/dialogue/DialogueNpcLink.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
// Canvas units at 1080p: the card's top edge is 460 up. The bust's head stays under the play display's
// card (whose bottom edge is 268 down, 812 up), so the display stays readable through the talk.
constexpr float kPortraitSize = 340, kPortraitLeft = 150, kPortraitBottom = 460;
}  // namespace

engine::GameObject* DialogueBackgroundUI::Build(const UiBuilder& container, const DialogueArt&) {
    UiBuilder root = container.Empty("dialogueBackgroundUI");
    root.Stretch().Hidden();
    // Light enough that the town still reads as the place of the talk.
    root.Image("dim").Stretch().Tint(root.theme().ink.WithAlpha(0.3f));
    // Stands on the conversation card's top edge at the left, leaving the right for the choices.
    UiBuilder portrait = root.Image("portrait");
    portrait.Anchor(anchor::BottomLeft)
        .Size(kPortraitSize, kPortraitSize)
        .Pos(kPortraitLeft, kPortraitBottom);
    auto* image = portrait.Get<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    portrait.object()->SetActive(false);
    root.object()->AddComponent<engine::Animator>(DialogueAnimations::Background());
    root.object()->AddComponent<DialogueBackgroundUI>()->portrait = image;
    return root.object();
}

void DialogueBackgroundUI::SetUp() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

void DialogueBackgroundUI::SetPortrait(const std::string& npcId, int /*likeLevel*/) {
    std::string spriteId;
    const SpritePtr* sprite = nullptr;
    if (links.npc && links.npc->PortraitSpriteId(npcId, spriteId) && GameData::instance)
        sprite = GameData::instance->SpriteFileDic().Find(spriteId);
    if (sprite && *sprite) portrait->SetPicture(*sprite);
    portrait->gameObject()->SetActive(sprite && *sprite);
}

void DialogueBackgroundUI::PlayPortraitShakeAni() {
    if (animator_) animator_->Play(STATE_SHAKE);
    UtilHelpers::Vibe();
}

void DialogueBackgroundUI::PlayPortraitIdleAni() {
    if (animator_) animator_->Play(STATE_IDLE);
}

}  // namespace game
