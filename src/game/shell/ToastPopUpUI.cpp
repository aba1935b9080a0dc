#include "game/shell/ToastPopUpUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/sound/SoundManager.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

std::string ToastPopUpUIDef::Validate() const {
    if (!std::isfinite(appearTime) || appearTime < 0)
        return "toastPopUpUI.appearTime: must be a number of seconds >= 0, got " + std::to_string(appearTime);
    if (toastPopUpSound.empty()) return "toastPopUpUI.toastPopUpSound: must name a sound clip";
    return {};
}

engine::GameObject* ToastPopUpUI::Build(const UiBuilder& container, const ShellArt& art,
                                        const ToastPopUpUIDef& def) {
    UiBuilder root = container.Empty("toastPopUpUI");
    // Just under the play display's card (its bottom edge 268 units down), along its left edge and no
    // wider than it reaches: the display's rows stay readable and the bubble over the cat, in the middle
    // of the screen, stays clear.
    root.Anchor(anchor::TopLeft).Size(880, 150).Pos(24, -284).Hidden();
    UiBuilder pill = root.Image("toastPanel", art.toast);
    pill.Stretch();
    auto* face = pill.Get<engine::ui::Image>();
    face->raycastTarget = false;  // play goes on under a toast
    if (art.toast) {
        face->type = engine::ui::ImageType::Sliced;
        face->border = {70, 70, 70, 70};
    } else {
        face->color = root.theme().cream;
    }
    if (art.pawStamp) {
        UiBuilder paw = pill.Image("toastPaw", art.pawStamp);
        paw.Anchor(anchor::Left).Size(72, 72).Pos(44, 0);
        paw.Get<engine::ui::Image>()->raycastTarget = false;
    }
    UiBuilder text = pill.Label("contentsText", "");
    text.Stretch(120, 16, 40, 16).Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
    text.Get<engine::ui::Text>()->raycastTarget = false;

    auto* ui = root.object()->AddComponent<ToastPopUpUI>();
    ui->contentsText = text.Get<engine::ui::Text>();
    ui->appearTime = def.appearTime;
    ui->toastPopUpSound = def.toastPopUpSound;
    return root.object();
}

void ToastPopUpUI::Init(std::string contents) {
    contentsText->SetText(std::move(contents));
    // Not cancelled by a later Init: each toast hides the window when its own time is up.
    Invoke(appearTime, [this] { Disappear(); });
}

void ToastPopUpUI::Disappear() {
    Hide();
}

void ToastPopUpUI::OnShown() {
    if (!SoundManager::instance || !GameData::instance) return;
    if (const AudioClipPtr* clip = GameData::instance->AudioClipFileDic().Find(toastPopUpSound))
        SoundManager::instance->PlaySingle(clip->get());
}

}  // namespace game
