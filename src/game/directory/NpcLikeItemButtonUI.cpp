/*
 * Puts one item's picture on a button and runs a replaceable action when it is pressed. Build
 * creates the objects and fills the component's pointers, and Init must follow, because the click
 * handler is attached there.
 */
#include "game/directory/NpcLikeItemButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/ShellWindow.h"

namespace game {

using engine::ui::UiBuilder;

NpcLikeItemButtonUI* NpcLikeItemButtonUI::Build(const UiBuilder& parent, const std::string& id) {
    UiBuilder row = parent.Empty("npcLikeItemButtonUI_" + id);
    row.Anchor(engine::ui::anchor::TopLeft).Size(SIZE, SIZE);
    UiBuilder button = row.Button("itemButton_" + id, "", engine::ui::ButtonStyle::Secondary);
    button.Stretch();
    if (engine::GameObject* label = button.object()->Find("itemButton_" + id + "Text"))
        label->SetActive(false);
    UiBuilder picture = button.Image("itemImage_" + id);
    picture.Stretch(14, 14, 14, 14);
    auto* image = picture.Get<engine::ui::Image>();
    image->preserveAspect = true;
    // The picture lies over the button, so it must not take the pointer hit meant for the button.
    image->raycastTarget = false;
    auto* ui = row.object()->AddComponent<NpcLikeItemButtonUI>();
    ui->itemId = id;
    ui->itemButton = button.Get<engine::ui::Button>();
    ui->itemImage = image;
    return ui;
}

void NpcLikeItemButtonUI::Init(engine::PicturePtr sprite, Callback action) {
    // The listener is added once and reads buttonAction at press time, so a repeated Init swaps
    // the action without making one press run twice.
    if (!hooked_ && itemButton) {
        hooked_ = true;
        itemButton->onClick.AddListener([this] { ItemButtonEvent(); });
    }
    buttonAction = action ? std::move(action) : DoNothing();
    UpdateItemSprite(std::move(sprite));
}

void NpcLikeItemButtonUI::UpdateItemSprite(engine::PicturePtr sprite) {
    if (!itemImage) return;
    // The null test has to come before the move below, which may leave sprite empty.
    itemImage->gameObject()->SetActive(sprite != nullptr);
    itemImage->SetPicture(std::move(sprite));
}

void NpcLikeItemButtonUI::ItemButtonEvent() {
    ShellWindow::PlayButtonSound();
    RunCallback(buttonAction);
}

}  // namespace game
