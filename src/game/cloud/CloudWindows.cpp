// The cloud copy's window, registered with the shell (ShellWindowCatalog) among the directories. It
// is a title-screen window, so the town's HideInterfaceUI list does not hold it.
#include "engine/ui/UiBuilder.h"
#include "game/cloud/SaveCloudUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration saveCloudUI{
    &CanvasManager::saveCloudUI, ShellWindowPlace::In(ShellLayer::Directories, 900),
    [](const UiBuilder& c, const CanvasManagerDef& def) { return SaveCloudUI::Build(c, def.art); }};

}  // namespace
}  // namespace game
