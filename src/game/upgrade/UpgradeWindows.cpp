// The save point's upgrade window, registered with the shell (ShellWindowCatalog) among the
// directories. It borrows the dialogue windows' "continue" arrow.
#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/upgrade/SavePointUpgradeUI.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration savePointUpgradeUI{
    &CanvasManager::savePointUpgradeUI, ShellWindowPlace::In(ShellLayer::Directories, 100).HiddenAt(100),
    [](const UiBuilder& c, const CanvasManagerDef& def) {
        return SavePointUpgradeUI::Build(c, def.art, def.looks.Get<DialogueArt>().continueIcon);
    }};

}  // namespace
}  // namespace game
