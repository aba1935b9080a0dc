// The character directory, registered with the shell (ShellWindowCatalog) among the directories. It
// lays out its own rows and takes the portrait fit once they exist (NpcLikeListUI).
#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueArt.h"
#include "game/directory/NpcLikeListUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration npcLikeListUI{
    &CanvasManager::npcLikeListUI,
    ShellWindowPlace::In(ShellLayer::Directories, 200).HiddenAt(1200).WithoutPortraitFit(),
    [](const UiBuilder& c, const CanvasManagerDef& def) {
        return NpcLikeListUI::Build(c, def.art, def.looks.Get<DialogueArt>());
    }};

}  // namespace
}  // namespace game
