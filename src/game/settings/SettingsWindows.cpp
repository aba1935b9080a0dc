// The settings window, registered with the shell (ShellWindowCatalog) among the directories.
#include "engine/ui/UiBuilder.h"
#include "game/settings/SettingUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration settingUI{
    &CanvasManager::settingUI, ShellWindowPlace::In(ShellLayer::Directories, 320).HiddenAt(1000),
    [](const UiBuilder& c, const CanvasManagerDef& def) { return SettingUI::Build(c, def.art); }};

}  // namespace
}  // namespace game
