/*
 * Builds one row of the achievement list and fills it with the state of one achievement. Build
 * creates the widgets and stores pointers to them in the component, and Init later writes through
 * those pointers without checking them, so a row has to come from Build. Init can be called again
 * for another id, because it sets both texts, the picture and the picture's visibility each time.
 */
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
    // The two anchors span the parent's width, so a width of 0 means exactly as wide as the list.
    root.Anchor(anchor::TopLeft, anchor::TopRight).Pivot({0.5f, 1}).Size(0, kHeight);
    // A sand card per entry, so the rows read apart on the cream panel; it holds the entry's widgets.
    UiBuilder card = root.Image("card", root.theme().field);
    card.Stretch(0, 8, 0, 8).Tint(root.theme().sand);
    if (root.theme().field) card.Sliced(root.theme().fieldBorder);
    card.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder image = card.Image("achievementImage");
    image.Anchor(anchor::Left).Size(128, 128).Pos(28, 0);
    image.Get<engine::ui::Image>()->preserveAspect = true;
    image.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder subject = card.Label("subjectText", "");
    // The card is 196 - 8 - 8 = 180 units high; the insets leave 180 - 104 - 14 = 62 for the name
    // and 180 - 8 - 80 = 92 for the detail.
    subject.Stretch(184, 104, 36, 14)
        .Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle)
        .FontSize(46);
    subject.NoWrap();
    subject.Get<engine::ui::Text>()->raycastTarget = false;
    UiBuilder detail = card.Label("detailText", "");
    detail.Stretch(184, 8, 36, 80).Align(engine::ui::HAlign::Left, engine::ui::VAlign::Middle).FontSize(34);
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
    // A cleared id the table lacks has no sprite name of its own, so it gets the incomplete
    // picture, and below the incomplete text too.
    const std::string sprite = isClear && item ? item->spriteFileName : INCOMPLETE_SPRITE;
    const SpritePtr* picture =
        GameData::instance ? GameData::instance->SpriteFileDic().Find(sprite) : nullptr;
    achievementImage->SetPicture(picture ? *picture : nullptr);
    // Set both ways, since a reused row may have been hidden by an earlier fill.
    achievementImage->gameObject()->SetActive(picture != nullptr);
    detailText->SetText(isClear && item ? Localized(item->detailLocalizationId) : Localized(INCOMPLETE_TEXT));
}

}  // namespace game
