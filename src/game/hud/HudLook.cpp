/*
 * Builds small widget groups under a given parent and hands back the outermost builder, so the
 * caller can still place and size it. The functions keep no state. Each chooses between a picture
 * and theme colours by testing the picture pointer, and pictures are tinted white so they show
 * their own colours. RoundButton goes through Icon for its centre picture.
 */
#include "game/hud/HudLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

// Raycasts are off so a press on the icon reaches what lies behind it; RoundButton relies on this,
// as its icon covers the middle of the button.
UiBuilder HudLook::Icon(const UiBuilder& parent, std::string name, const engine::PicturePtr& picture,
                        float size) {
    UiBuilder icon = parent.Image(std::move(name), picture);
    icon.Size(size, size);
    auto* image = icon.Get<engine::ui::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    if (!picture) image->color = parent.theme().cream;
    return icon;
}

UiBuilder HudLook::Bar(const UiBuilder& parent, std::string frameName, std::string sliderName,
                       const engine::PicturePtr& frame, const engine::PicturePtr& fill,
                       engine::Color fallback) {
    UiBuilder bar = parent.Image(std::move(frameName), frame);
    auto* face = bar.Get<engine::ui::Image>();
    face->raycastTarget = false;
    if (frame) {
        face->type = engine::ui::ImageType::Sliced;
        face->border = {24, 24, 24, 24};
    } else {
        face->color = parent.theme().cream;
    }
    // The frame's outline is 6 units: the fill runs inside it.
    UiBuilder slider = bar.Slider(std::move(sliderName), 0, 1, 0);
    // The inset takes 6 units from each side: a frame of 300 by 40 leaves 288 by 28 for the fill.
    slider.Stretch(6, 6, 6, 6);
    auto* s = slider.Get<engine::ui::Slider>();
    s->draggable = false;
    // A slider that is not interactable is drawn in its disabled colour, which is why that colour
    // is set to white below.
    s->interactable = false;
    s->handleSize = 0;
    s->trackHeight = 1;
    s->trackPicture = nullptr;
    s->trackColor = engine::Color::Clear();
    s->fillPicture = fill;
    s->border = fill ? engine::ui::Borders{18, 18, 18, 18} : engine::ui::Borders{};
    s->fillColor = fill ? engine::Color::White() : fallback;
    s->colors.disabled = engine::Color::White();  // a gauge, not a greyed-out control
    return bar;
}

UiBuilder HudLook::RoundButton(const UiBuilder& parent, std::string name, const HudArt& art,
                               const engine::PicturePtr& icon, float diameter) {
    const std::string label = name + "Text";
    UiBuilder b = parent.Button(name, "", engine::ui::ButtonStyle::Plain);
    b.Size(diameter, diameter);
    if (engine::GameObject* text = b.object()->Find(label)) text->SetActive(false);
    auto* face = b.Get<engine::ui::Image>();
    auto* button = b.Get<engine::ui::Button>();
    face->SetPicture(art.roundButton);
    face->preserveAspect = true;
    button->pressedPicture = art.roundButtonPressed;
    const engine::Color base = art.roundButton ? engine::Color::White() : parent.theme().terracotta;
    face->color = base;
    button->colors = {base, base, base, engine::Color{base.r * 0.75f, base.g * 0.75f, base.b * 0.75f, 0.6f}};
    // With a pressed picture the swap shows the press and the tint stays at base; without one only
    // this colour change does.
    if (!art.roundButtonPressed) button->colors.pressed = parent.theme().brick;
    UiBuilder i = Icon(b, name + "Icon", icon, diameter * 2 / 3);
    i.Anchor(anchor::Center).Size(diameter * 2 / 3, diameter * 2 / 3);
    return b;
}

}  // namespace game
