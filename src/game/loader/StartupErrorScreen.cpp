/*
 * Builds the start-up error panel from code alone and registers it as a window: a canvas holds a
 * full-size backdrop, which holds the panel and its three labels.
 */
#include "game/loader/StartupErrorScreen.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using namespace engine::ui;

engine::GameObject* StartupErrorScreen::Show(engine::Runtime& runtime, const std::string& message,
                                             const char* hint) {
    const Theme theme = Theme::Plain();
    Canvas* canvas = CreateCanvas(runtime, "StartupErrorScreen");
    canvas->sortOrder = SORT_ORDER;
    engine::GameObject* root = canvas->gameObject();
    // Keeps the message on show even if another scene is loaded afterwards.
    runtime.DontDestroyOnLoad(root);

    UiBuilder screen = Build(root, theme).Image(WINDOW_NAME).Stretch().Tint(theme.slate);
    UiBuilder panel = screen.Panel("startupErrorPanel").Anchor(anchor::Center).Size(1500, 640);
    panel.Label("startupErrorTitle", TITLE, TextStyle::Title)
        .Anchor(anchor::Top)
        .Pos(0, -60)
        .Size(1340, 90)
        .Align(HAlign::Center, VAlign::Middle)
        .NoWrap();
    // The label is 1340 wide in a panel of 1500, leaving 80 on each side. Unlike the title it has
    // no NoWrap, so a long path or reason can run over several lines.
    panel.Label("startupErrorText", message)
        .Anchor(anchor::Center)
        .Pos(0, 10)
        .Size(1340, 260)
        .FontSize(36)
        .Align(HAlign::Center, VAlign::Middle);
    panel.Label("startupErrorHint", hint)
        .Anchor(anchor::Bottom)
        .Pos(0, 60)
        .Size(1340, 100)
        .FontSize(32)
        .Tint(theme.slate)
        .Align(HAlign::Center, VAlign::Middle);
    canvas->RegisterWindow(WINDOW_NAME, screen.object());
    return root;
}

}  // namespace game
