#pragma once
// One item of the like tab: the item's picture on a button. A press plays the click and runs the
// button's action, which the tab makes do nothing (the items are shown, not chosen).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/Callback.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class NpcLikeItemButtonUI : public engine::Behaviour {
  public:
    static constexpr float SIZE = 100;  // canvas units, square

    // Builds "npcLikeItemButtonUI_<itemId>" (button "itemButton_<itemId>", picture "itemImage_<itemId>")
    // under `parent`, so every name is unique within the directory.
    static NpcLikeItemButtonUI* Build(const engine::ui::UiBuilder& parent, const std::string& itemId);

    // Hooks the button (once) and sets the picture and the action.
    void Init(engine::PicturePtr sprite, Callback buttonAction);
    void UpdateItemSprite(engine::PicturePtr sprite);  // null: the button shows without a picture
    void ItemButtonEvent();

    std::string itemId;
    engine::ui::Button* itemButton = nullptr;
    engine::ui::Image* itemImage = nullptr;
    Callback buttonAction = DoNothing();

  private:
    bool hooked_ = false;
};

}  // namespace game
