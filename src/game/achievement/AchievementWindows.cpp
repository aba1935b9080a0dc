// The achievement windows, registered with the shell (ShellWindowCatalog): the list among the
// directories, the notice among the toasts, over the town's own toast.
#include "engine/ui/UiBuilder.h"
#include "game/achievement/AchievementsToastPopUpUI.h"
#include "game/achievement/AchievementsUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration windows[] = {
    {&CanvasManager::achievementsUI, ShellWindowPlace::In(ShellLayer::Directories, 400).HiddenAt(1600),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return AchievementsUI::Build(c, def.art); }},
    {&CanvasManager::achievementsToastPopUpUI, ShellWindowPlace::In(ShellLayer::Toasts, 200).HiddenAt(1700),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return AchievementsToastPopUpUI::Build(c, def.art);
     }},
};

}  // namespace
}  // namespace game
