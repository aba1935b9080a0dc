#include "game/achievement/AchievementContentsUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* AchievementContentsUI::Build(const UiBuilder& container, const std::string& name) {
    UiBuilder root = container.Empty(name);
    root.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0.5f, 1}).Size(0, kHeight);
    // A sand card per entry, so the rows read apart on the cream panel.
    UiBuilder card = root.Image("card", root.theme().field);
    card.Stretch(0, 8, 0, 8).Tint(root.theme().sand);
    if (root.theme().field) card.Sliced(root.theme().fieldBorder);
    card.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder image = root.Image("achievementImage");
    image.Anchor(anchor::Left).Size(128, 128).Pos(92, 0);
    image.Get<engine::ui::Image>()->preserveAspect = true;
    image.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder subject = root.Label("subjectText", "");
    subject.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0, 1}).Size(-220, 64).Pos(184, -22);
    subject.Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle).FontSize(46).NoWrap();
    subject.Get<engine::ui::Text>()->raycastTarget = false;
    UiBuilder detail = root.Label("detailText", "");
    detail.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0, 1}).Size(-220, 72).Pos(184, -88);
    detail.Align(engine::ui::HAlign::Left, engine::ui::VAlign::Top).FontSize(34);
    detail.Get<engine::ui::Text>()->raycastTarget = false;

    auto* ui = root.object()->AddComponent<AchievementContentsUI>();
    ui->achievementImage = image.Get<engine::ui::Image>();
    ui->subjectText = subject.Get<engine::ui::Text>();
    ui->detailText = detail.Get<engine::ui::Text>();
    return root.object();
}

void AchievementContentsUI::Init(const std::string& achievementId, bool isClear) {
    const AchievementItem* item =
        GameData::instance ? GameData::instance->AchievementDic().Find(achievementId) : nullptr;
    subjectText->SetText(item ? Localized(item->subjectLocalizationId) : achievementId);
    const std::string sprite = isClear && item ? item->spriteFileName : INCOMPLETE_SPRITE;
    const SpritePtr* picture =
        GameData::instance ? GameData::instance->SpriteFileDic().Find(sprite) : nullptr;
    achievementImage->SetPicture(picture ? *picture : nullptr);
    achievementImage->gameObject()->SetActive(picture != nullptr);
    detailText->SetText(isClear && item ? Localized(item->detailLocalizationId) : Localized(INCOMPLETE_TEXT));
}

}  // namespace game
