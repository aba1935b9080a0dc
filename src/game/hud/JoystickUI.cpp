/*
 * Builds a stick in the lower left corner and a round button in the lower right, then turns them
 * into a direction and a callback. Build stores the widget pointers, SetUp hooks the button, and
 * Init sets what a press runs. The direction is polled through GetDirection rather than pushed to
 * a listener. Hiding the window clears both the widget and the stored direction.
 */
#include "game/hud/JoystickUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/hud/HudLook.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

engine::GameObject* JoystickUI::Build(const UiBuilder& container, const HudArt& art) {
    UiBuilder root = container.Empty("joystickUI");
    root.Stretch().Hidden();

    UiBuilder stick = root.Joystick("joystick");
    stick.Anchor(anchor::BottomLeft).Size(340, 340).Pos(96, 96);
    auto* js = stick.Get<engine::ui::Joystick>();
    js->radius = 120;
    js->followInput = true;

    UiBuilder button = root.Button("interactionButton", "", engine::ui::ButtonStyle::Plain);
    button.Anchor(anchor::BottomRight).Size(240, 240).Pos(-112, 146);
    if (engine::GameObject* label = button.object()->Find("interactionButtonText")) label->SetActive(false);
    auto* face = button.Get<engine::ui::Image>();
    auto* b = button.Get<engine::ui::Button>();
    face->SetPicture(art.interactionButton);
    face->preserveAspect = true;
    b->pressedPicture = art.interactionButtonPressed;
    const engine::Color base = art.interactionButton ? engine::Color::White() : root.theme().terracotta;
    face->color = base;
    // The third entry is the pressed tint: it stays at base when a pressed picture shows the
    // press, and turns to brick when there is none.
    b->colors = {base, base, art.interactionButtonPressed ? base : root.theme().brick, base.WithAlpha(0.5f)};
    // The button's own picture carries the paw; plain shapes get the icon on top.
    if (!art.interactionButton)
        HudLook::Icon(button, "interactionIcon", art.pawIcon, 150).Anchor(anchor::Center).Size(150, 150);

    auto* ui = root.object()->AddComponent<JoystickUI>();
    ui->joystick = js;
    ui->interactionButton = b;
    return root.object();
}

void JoystickUI::SetUp() {
    Hook(interactionButton, [this] { OnInteractionButton(); });
}

// An empty action becomes DoNothing, so passing one disconnects the button from the earlier
// action.
void JoystickUI::Init(Callback action) {
    interactionAction = action ? std::move(action) : DoNothing();
}

// Reads the widget afresh on each call, so the result is as current as the stick itself; the z
// part stays 0.
engine::Vec3 JoystickUI::GetDirection() {
    direction = {joystick->Horizontal(), joystick->Vertical(), 0};
    return direction;
}

void JoystickUI::OnInteractionButton() {
    RunCallback(interactionAction);
}

void JoystickUI::OnHidden() {
    // The widget resets itself when it goes inactive; the last reading goes with it.
    joystick->Reset();
    // Cleared together with the widget, so the stored value does not keep a direction from before
    // the window was hidden.
    direction = {};
}

}  // namespace game
