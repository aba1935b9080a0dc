/*
 * Builds the like tab and sorts one button per item into groups by the shown character's taste.
 * Init makes the buttons once from the item table; UpdateArrangeItemButtons then moves, shows or
 * hides those same buttons for the character set by UpdateNpcId. UpdateNpcInfo fills the portrait,
 * level and gauge from its arguments alone and does not use the stored id. So a change of
 * character needs UpdateNpcId before the arranging, while UpdateNpcInfo can come at either side.
 */
#include "game/directory/NpcLikeInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/PresentLikeType.h"
#include "game/data/TextFormat.h"
#include "game/dialogue/DialogueGauge.h"
#include "game/directory/NpcLikeItemButtonUI.h"
#include "game/directory/NpcLikeItemGroupLayout.h"

namespace game {

using engine::ui::HAlign;
using engine::ui::UiBuilder;
using engine::ui::VAlign;
namespace anchor = engine::ui::anchor;

namespace {
// Canvas units at 1080p: the portrait column on the left, the groups in a scroll view beside it.
constexpr float kColumn = 400, kPortrait = 300, kHeart = 88, kGap = 40;

// Maps a liking to its group object. A null result means no group, and UpdateArrangeItemButtons
// takes it as the sign to hide the button.
engine::GameObject* GroupOf(const NpcLikeInfoUI& ui, PresentLikeType type) {
    switch (type) {
        case PresentLikeType::GOOD:
            return ui.loveContent;
        case PresentLikeType::NORMAL:
            return ui.sosoContent;
        case PresentLikeType::BAD:
        case PresentLikeType::FIST:
            return ui.hateContent;
        case PresentLikeType::NONE:
            break;
    }
    return nullptr;
}
}  // namespace

NpcLikeInfoUI* NpcLikeInfoUI::Build(const UiBuilder& parent, const DialogueArt& art) {
    UiBuilder root = parent.Empty("npcLikeInfoUI");
    root.Stretch().Hidden();
    const engine::ui::Theme& theme = root.theme();

    UiBuilder portrait = root.Image("portraitImage");
    // Centres the portrait in its column: (400 - 300) / 2 = 50 units from the left. Offsets from
    // the top are negative going down.
    portrait.Anchor(anchor::TopLeft)
        .Pivot({0, 1})
        .Size(kPortrait, kPortrait)
        .Pos((kColumn - kPortrait) / 2, 0);
    auto* image = portrait.Get<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;

    // The gauge row: the level on the heart, then the bar, as the conversation window draws them.
    UiBuilder heart = root.Image("heartImage", art.heartIcon);
    heart.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(kHeart, kHeart).Pos(24, -kPortrait - 16);
    // The tint stands in for missing art only; a loaded icon keeps its own colours.
    if (!art.heartIcon) heart.Tint(theme.heart);
    heart.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder level = heart.Label("likeLevel", "", engine::ui::TextStyle::Body);
    level.Stretch(6, 14, 6, 4).Align(HAlign::Center).NoWrap().Tint(theme.catWhite);
    UiBuilder gauge = root.Slider("likeExpSlider", 0, 1, 0);
    // Lines the bar up with the heart. The heart ends at 24 + 88 = 112, and the bar runs from 128
    // to 128 + 248 = 376, leaving 24 on the right as on the left. Both are centred at 360 below
    // the top: 316 + 44 for the heart, 342 + 18 for the bar.
    gauge.Anchor(anchor::TopLeft).Pivot({0, 1}).Size(kColumn - 152, 36).Pos(128, -kPortrait - 42);
    auto* slider = gauge.Get<engine::ui::Slider>();
    // The gauge only displays a value, so dragging, interaction and the handle are all turned off.
    slider->draggable = false;
    slider->interactable = false;
    slider->handleSize = 0;
    UiBuilder exp = root.Label("likeExp", "");
    exp.Anchor(anchor::TopLeft)
        .Pivot({0, 1})
        .Size(kColumn, 60)
        .Pos(0, -kPortrait - kHeart - 24)
        .Align(HAlign::Center)
        .NoWrap();

    UiBuilder scroll = root.ScrollView("itemScroll");
    // Starts at 400 + 40 = 440 from the left, clear of the portrait column.
    scroll.Stretch(kColumn + kGap, 0, 0, 0);
    UiBuilder column = scroll.Content();
    auto* layout = column.object()->AddComponent<NpcLikeItemGroupLayout>();
    auto label = [&](const char* name) {
        UiBuilder l = column.Label(name, "", engine::ui::TextStyle::Button);
        l.Size(600, 52).Align(HAlign::Left, VAlign::Middle).NoWrap().Tint(theme.terracotta);
        return l.Get<engine::ui::Text>();
    };
    // Makes an empty group of height 0 and lists it in the column's layout component, which is how
    // that component learns of the groups.
    auto group = [&](const char* name) {
        UiBuilder g = column.Empty(name);
        g.Size(600, 0);
        layout->groups.push_back(g.object());
        return g.object();
    };

    auto* ui = root.object()->AddComponent<NpcLikeInfoUI>();
    // The order of these calls is the order of the children in the column, so each heading must be
    // made just before its group.
    ui->loveText = label("loveText");
    ui->loveContent = group("loveContent");
    ui->soSoText = label("soSoText");
    ui->sosoContent = group("sosoContent");
    ui->hateText = label("hateText");
    ui->hateContent = group("hateContent");
    UiBuilder ad = column.Label("AdInfo", "");
    ad.Size(600, 60).Align(HAlign::Left, VAlign::Top).FitHeight();
    ui->AdInfo = ad.object();
    ui->aDInfoText = ad.Get<engine::ui::Text>();
    ui->portraitImage = image;
    ui->likeExpSlider = slider;
    ui->likeLevel = level.Get<engine::ui::Text>();
    ui->likeExp = exp.Get<engine::ui::Text>();
    // Kept as a copy because Init builds item buttons later, when this builder and its theme
    // reference are no longer at hand.
    ui->theme_ = theme;
    return ui;
}

void NpcLikeInfoUI::ApplyTexts() {
    loveText->SetText(Localized(LOVE_TEXT));
    soSoText->SetText(Localized(SOSO_TEXT));
    hateText->SetText(Localized(HATE_TEXT));
    aDInfoText->SetText(Localized(AD_INFO_TEXT));
}

void NpcLikeInfoUI::Init() {
    if (AdInfo) AdInfo->SetActive(false);
    const GameData* data = GameData::instance;
    // Without the data no buttons are made, but a later call can still add them.
    if (!data) return;
    for (const auto& [itemId, item] : data->ItemDic()) {
        if (buttonUIDictionary.ContainsKey(itemId)) continue;
        NpcLikeItemButtonUI* button = NpcLikeItemButtonUI::Build(UiBuilder(loveContent, theme_), itemId);
        // Starts without a picture; UpdateArrangeItemButtons calls Init again with the item's
        // sprite.
        button->Init(nullptr, DoNothing());
        buttonUIDictionary.Add(itemId, button);
    }
}

void NpcLikeInfoUI::UpdateNpcId(const std::string& id) {
    npcId = id;
}

void NpcLikeInfoUI::UpdateNpcInfo(engine::PicturePtr portrait, int level, int exp) {
    // This test must come before the next line, which moves the portrait away and would leave
    // nothing to compare.
    portraitImage->gameObject()->SetActive(portrait != nullptr);
    portraitImage->SetPicture(std::move(portrait));
    const GameData* data = GameData::instance;
    const int maxExp = data && data->IsReady() ? data->GetSystem().npcLikeMaxExp : 0;
    const int endingLevel = data && data->IsReady() ? data->GetSystem().npcEndingLikeLevel : 0;
    // Sets the bar without running value-change listeners, since this is a display update and not
    // a player's input. The gauge helper turns exp into the slider's 0 to 1 range.
    likeExpSlider->SetValueWithoutNotify(DialogueGauge::Value(exp, maxExp));
    likeLevel->SetText(std::to_string(level));
    // For example, with an ending level of 5 and a maximum of 100, level 4 with 30 exp reads "30 /
    // 100", and level 5 reads "MAX LEVEL" whatever the exp.
    likeExp->SetText(level < endingLevel ? TextFormat::Format(EXP_FORMAT, {exp, maxExp})
                                         : std::string(MAX_LEVEL_TEXT));
}

void NpcLikeInfoUI::UpdateArrangeItemButtons() {
    const GameData* data = GameData::instance;
    if (!data) return;
    const NpcItem* npc = data->NpcDic().Find(npcId);
    for (const auto& [itemId, button] : buttonUIDictionary) {
        // An unknown character gives a null group for every item, so all the buttons are hidden.
        engine::GameObject* group = npc ? GroupOf(*this, PresentLikeTypeOf(*npc, itemId)) : nullptr;
        // A button without a group is not moved: it stays under its former parent and is only made
        // inactive.
        if (group) button->gameObject()->SetParent(group, false);
        button->gameObject()->SetActive(group != nullptr);
        const ItemItem* item = data->ItemDic().Find(itemId);
        const SpritePtr* sprite = item ? data->SpriteFileDic().Find(item->spriteFileName) : nullptr;
        button->Init(sprite ? *sprite : nullptr, DoNothing());
    }
}

// Checks the parent and the active flag together, because a hidden button still sits in the group
// it was last put in. The button's own flag is used, so the answer does not depend on the tab
// being shown.
std::vector<std::string> NpcLikeInfoUI::ItemsIn(const engine::GameObject* group) const {
    std::vector<std::string> ids;
    for (const auto& [itemId, button] : buttonUIDictionary)
        if (button->gameObject()->parent() == group && button->gameObject()->activeSelf())
            ids.push_back(itemId);
    return ids;
}

}  // namespace game
