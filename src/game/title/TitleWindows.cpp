// The title screen's windows and art, registered with the shell (ShellWindowCatalog): the title among
// the full screens under the cut-scenes and the endings (the ending collection opens over it), the
// control choice over it, the credits and the age check among the directories.
#include <string>
#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/title/CreditsUI.h"
#include "game/title/DateOfBirthUI.h"
#include "game/title/HomeTitleUI.h"
#include "game/title/SelectControlUI.h"
#include "game/title/TitleArt.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellArtRegistration art{600, [](const std::string& dataFolder, ShellLooks& looks) {
                                   TitleArt title;
                                   std::string error = TitleArt::Load(dataFolder, title);
                                   if (error.empty()) looks.Add(std::move(title));
                                   return error;
                               }};

const ShellWindowRegistration windows[] = {
    {&CanvasManager::homeTitleUI, ShellWindowPlace::In(ShellLayer::Dialogue, 800),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return HomeTitleUI::Build(c, def.looks.Get<TitleArt>());
     }},
    {&CanvasManager::selectControlUI, ShellWindowPlace::In(ShellLayer::Dialogue, 900),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return SelectControlUI::Build(c, def.art); }},
    {&CanvasManager::creditsUI, ShellWindowPlace::In(ShellLayer::Directories, 620),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return CreditsUI::Build(c, def.art); }},
    {&CanvasManager::dateOfBirthUI, ShellWindowPlace::In(ShellLayer::Directories, 640),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return DateOfBirthUI::Build(c, def.art); }},
};

}  // namespace
}  // namespace game
