// The tutorial's windows and art, registered with the shell (ShellWindowCatalog): the guide on the
// in-game screen beside the display (under it, where they never meet), the pop-up among the full screens over
// the dialogue windows (it opens over a present conversation), the help book among the directories, beside
// the title's credits.
#include <string>
#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/tutorial/TutorialArt.h"
#include "game/tutorial/TutorialGuideUI.h"
#include "game/tutorial/TutorialPopUpUI.h"
#include "game/tutorial/TutorialUI.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellArtRegistration art{450, [](const std::string& dataFolder, ShellLooks& looks) {
                                   TutorialArt tutorial;
                                   std::string error = TutorialArt::Load(dataFolder, tutorial);
                                   if (error.empty()) looks.Add(std::move(tutorial));
                                   return error;
                               }};

const ShellWindowRegistration windows[] = {
    {&CanvasManager::tutorialGuideUI,
     ShellWindowPlace::In(ShellLayer::Play, 150).WithoutKeyFocus().HiddenAt(1800),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return TutorialGuideUI::Build(c, def.looks.Get<TutorialArt>());
     }},
    {&CanvasManager::tutorialPopUpUI, ShellWindowPlace::In(ShellLayer::Dialogue, 750).HiddenAt(1900),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return TutorialPopUpUI::Build(c, def.art, def.looks.Get<TutorialArt>());
     }},
    {&CanvasManager::tutorialUI, ShellWindowPlace::In(ShellLayer::Directories, 680),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return TutorialUI::Build(c, def.art, def.looks.Get<TutorialArt>());
     }},
};

}  // namespace
}  // namespace game
