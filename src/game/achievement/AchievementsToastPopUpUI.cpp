/*
 * Shows a short notice for a cleared achievement and takes it away again without input. Build
 * creates the hidden window and its animator, and SetUp ties the animation's end event to
 * EndToastPopUp. Init shows the window, fills in text and picture and plays the pop state; the
 * event at the end of that clip then hides the window. The sound is started from OnShown, not from
 * Init, so it follows the window's appearance and not the number of notices.
 */
#include "game/achievement/AchievementsToastPopUpUI.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/sound/SoundManager.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {

// Drops in with a little overshoot, rests, and shrinks away; the hide comes with the end event, so a
// notice never lingers at zero size.
constexpr const char* kController = R"({
  "defaultState": "achievementsToastPopUp_idle",
  "states": [
    {"name": "achievementsToastPopUp_idle", "clip": "idle"},
    {"name": "achievementsToastPopUp", "clip": "pop"}
  ],
  "clips": {
    "idle": {"length": 0.1, "tracks": [{"property": "scale", "path": "toastPanel", "keys": [[0, [1, 1]]]}]},
    "pop": {
      "length": 3.2,
      "tracks": [{"property": "scale", "path": "toastPanel", "interpolation": "linear",
                  "keys": [[0, [0.2, 0.2]], [0.18, [1.08, 1.08]], [0.3, [1, 1]], [2.9, [1, 1]],
                           [3.2, [0.05, 0.05]]]}],
      "endEvent": {"name": "EndToastPopUp"}
    }
  }
})";

}  // namespace

// The controller is parsed on the first call and kept in a function-local static, so later calls
// and all windows share one immutable instance.
std::shared_ptr<const engine::AnimatorController> AchievementsToastPopUpUI::Controller() {
    static const auto controller = [] {
        engine::AnimatorControllerResult loaded =
            engine::AnimatorController::LoadText(kController, "achievementstoastpopup");
        // The text is ours: a controller that does not load is a fault in this file.
        if (!loaded.controller) std::abort();
        return loaded.controller;
    }();
    return controller;
}

engine::GameObject* AchievementsToastPopUpUI::Build(const UiBuilder& container, const ShellArt& art) {
    UiBuilder root = container.Empty("achievementsToastPopUpUI");
    // Hidden from the start; Init brings it up when there is something to announce.
    root.Anchor(anchor::Top).Size(1320, 170).Pos(0, -160).Hidden();
    UiBuilder pill = root.Image("toastPanel", art.toast);
    pill.Stretch();
    auto* face = pill.Get<engine::ui::Image>();
    face->raycastTarget = false;  // play goes on under a notice
    // The sliced picture keeps its 70-unit borders unstretched across the wide pill. Without art
    // the plain image is tinted with the theme's cream instead.
    if (art.toast) {
        face->type = engine::ui::ImageType::Sliced;
        face->border = {70, 70, 70, 70};
    } else {
        face->color = root.theme().cream;
    }
    UiBuilder image = pill.Image("contentImage");
    image.Anchor(anchor::Left).Size(128, 128).Pos(48, 0);
    image.Get<engine::ui::Image>()->raycastTarget = false;
    image.Get<engine::ui::Image>()->preserveAspect = true;
    UiBuilder text = pill.Label("contentsText", "");
    text.Stretch(190, 16, 70, 16).Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
    text.Get<engine::ui::Text>()->raycastTarget = false;

    auto* ui = root.object()->AddComponent<AchievementsToastPopUpUI>();
    ui->contentsText = text.Get<engine::ui::Text>();
    ui->contentImage = image.Get<engine::ui::Image>();
    // The state and event names in the controller text have to match TOAST_POP_UP and END_EVENT:
    // Init plays the one and SetUp listens for the other.
    root.object()->AddComponent<engine::Animator>(Controller());
    return root.object();
}

void AchievementsToastPopUpUI::SetUp() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
    // This event is what hides the notice. If its name differed from the clip's endEvent, the pop
    // would finish at scale 0.05 with the window still active.
    if (animator_)
        animator_->RegisterEvent(END_EVENT, [this](const engine::AnimationEvent&) { EndToastPopUp(); });
}

void AchievementsToastPopUpUI::Init(const std::string& achievementId, std::string contents) {
    Show();
    contentsText->SetText(std::move(contents));
    const AchievementItem* item =
        GameData::instance ? GameData::instance->AchievementDic().Find(achievementId) : nullptr;
    // A non-null item proves that GameData exists, so the instance needs no second check here.
    const SpritePtr* picture =
        item ? GameData::instance->SpriteFileDic().Find(item->spriteFileName) : nullptr;
    // An id without a table entry or sprite still gets its notice, as text alone. The picture is
    // cleared so that none remains from the previous notice.
    contentImage->SetPicture(picture ? *picture : nullptr);
    // Without a picture the image would draw a plain block.
    contentImage->gameObject()->SetActive(picture != nullptr);
    // From the start again, so a second notice gets its full time.
    if (animator_) animator_->Play(TOAST_POP_UP);
}

void AchievementsToastPopUpUI::EndToastPopUp() {
    Hide();
}

void AchievementsToastPopUpUI::OnShown() {
    // Sound is optional: with no sound manager, no game data or no clip under this name, the
    // notice appears silently.
    if (!SoundManager::instance || !GameData::instance) return;
    if (const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(toastPopUpSound))
        SoundManager::instance->PlaySingle(clip->get());
}

}  // namespace game
