/*
 * Builds the common pieces of the shell's windows and hands each back as a builder, so the caller
 * can still adjust it or fetch its components. A window starts with ModalRoot, puts a panel in it
 * and then adds texts and buttons to that panel. The functions keep no state. The two label
 * helpers work on a finished button and find its label by name.
 */
#include "game/shell/WindowLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

UiBuilder WindowLook::ModalRoot(const UiBuilder& container, std::string name) {
    UiBuilder root = container.Empty(std::move(name));
    // The root is hidden before it gets any children, so a half-built window is not shown.
    root.Stretch().Hidden();
    // Ink at a little under half: the town stays readable behind, the panel stands out.
    root.Image("dim").Stretch().Tint(root.theme().ink.WithAlpha(0.45f));
    return root;
}

UiBuilder WindowLook::MessagePanel(const UiBuilder& root, const ShellArt& art, float width, float height) {
    UiBuilder panel = root.Panel("panel");
    panel.Anchor(anchor::Center).Size(width, height);
    if (art.pawStamp) {
        UiBuilder paw = panel.Image("pawStamp", art.pawStamp);
        paw.Anchor(anchor::TopLeft).Size(96, 96).Pos(36, -36);
        paw.Get<engine::ui::Image>()->raycastTarget = false;
    }
    return panel;
}

UiBuilder WindowLook::Title(const UiBuilder& panel, std::string name) {
    // Across the panel clear of its corners (the paw stamp, the close button), at any panel width: a
    // panel arranged anew for a portrait canvas keeps its title inside.
    UiBuilder t = panel.Label(std::move(name), "", engine::ui::TextStyle::Title);
    // Anchored to both top corners, the width counts relative to the panel: -280 leaves 140 units
    // free on each side, so a 1200-unit panel gets a 920-unit title. The pivot on the top edge
    // puts that edge 52 units below the panel's.
    t.Anchor(anchor::TopLeft, anchor::TopRight)
        .Pivot({0.5f, 1})
        .Size(-2 * 140, 96)
        .Pos(0, -52)
        .Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle)
        .NoWrap();
    return t;
}

UiBuilder WindowLook::Message(const UiBuilder& panel, std::string name, float top, float bottom) {
    UiBuilder m = panel.Label(std::move(name), "");
    // Stretch takes left, bottom, right, top. In a 1200 × 600 panel, top 110 and bottom 230 leave
    // a text area of 1008 × 260, which ends above the button row (64 to 184 units up).
    m.Stretch(kPanelPadding, bottom, kPanelPadding, top)
        .Align(engine::ui::HAlign::Center, engine::ui::VAlign::Middle);
    m.Get<engine::ui::Text>()->lineSpacing = 1.15f;
    return m;
}

UiBuilder WindowLook::RowButton(const UiBuilder& panel, std::string name, engine::ui::ButtonStyle style,
                                float x) {
    UiBuilder b = panel.Button(std::move(name), "", style);
    b.Anchor(anchor::Bottom).Size(kButtonWidth, kButtonHeight).Pos(x, kButtonRowY);
    return b;
}

UiBuilder WindowLook::CloseButton(const UiBuilder& panel, std::string name, const ShellArt& art) {
    UiBuilder b = panel.Button(std::move(name), "", engine::ui::ButtonStyle::Plain);
    b.Anchor(anchor::TopRight).Size(112, 112).Pos(-28, -28);
    auto* face = b.Get<engine::ui::Image>();
    auto* button = b.Get<engine::ui::Button>();
    face->SetPicture(art.closeIcon);
    // White leaves the icon's own colours unchanged; without an icon the bare face needs a colour
    // to be visible.
    face->color = art.closeIcon ? engine::Color::White() : panel.theme().sand;
    // The pressed look darkens by one tone, as the pill buttons do.
    button->colors = {engine::Color::White(), engine::Color{0.95f, 0.95f, 0.95f, 1},
                      engine::Color{0.82f, 0.8f, 0.78f, 1}, engine::Color{0.8f, 0.8f, 0.8f, 0.5f}};
    if (!art.closeIcon) button->colors.normal = panel.theme().sand;
    return b;
}

void WindowLook::RenameLabel(const UiBuilder& button, const std::string& name) {
    // The label is looked up as the button's name plus "Text". Once renamed it is no longer found
    // that way, so IconInsteadOfLabel has to come before this call if a button needs both.
    if (engine::GameObject* label = button.object()->Find(button.object()->name() + "Text"))
        label->SetName(name);
}

void WindowLook::IconInsteadOfLabel(const UiBuilder& button, const engine::PicturePtr& icon) {
    if (engine::GameObject* label = button.object()->Find(button.object()->name() + "Text"))
        label->SetActive(false);
    UiBuilder i = button.Image(button.object()->name() + "Icon", icon);
    i.Anchor(anchor::Center).Size(80, 80);
    if (!icon) i.Tint(button.theme().cream);
    // The icon lies over the button's face, so it must let the pointer through to the button.
    i.Get<engine::ui::Image>()->raycastTarget = false;
}

}  // namespace game
