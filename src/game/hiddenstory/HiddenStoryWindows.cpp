// The hidden story's display, registered with the shell (ShellWindowCatalog) in the play layer beside
// the play display, with the display's art. Played through like that display: the keys steer the cat.
#include "engine/ui/UiBuilder.h"
#include "game/hiddenstory/HiddenStoryGameUI.h"
#include "game/hud/HudArt.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

const ShellWindowRegistration display{
    &CanvasManager::hiddenStoryGameUI,
    ShellWindowPlace::In(ShellLayer::Play, 350).WithoutKeyFocus().HiddenAt(2000),
    [](const engine::ui::UiBuilder& c, const CanvasManagerDef& def) {
        return HiddenStoryGameUI::Build(c, def.looks.Get<HudArt>());
    }};

}  // namespace
}  // namespace game
