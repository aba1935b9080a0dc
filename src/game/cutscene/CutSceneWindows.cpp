// The cut-scene windows, registered with the shell (ShellWindowCatalog) in the dialogue layer over the
// conversation windows: the line window, then the skip button above it. Neither has a place in
// HideInterfaceUI: a cut-scene's caller hides them with the scene (CutSceneManager::SetActiveScene).
// The skip button passes the keyboard's focus by, so Enter reads the next line as a tap on the line
// window does, instead of skipping the whole scene from the first key.
#include "engine/ui/UiBuilder.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/cutscene/CutSceneDialougeSkipUI.h"
#include "game/dialogue/DialogueArt.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration windows[] = {
    {&CanvasManager::cutSceneDialogueUI, ShellWindowPlace::In(ShellLayer::Dialogue, 1010),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return CutSceneDialogueUI::Build(c, def.looks.Get<DialogueArt>());
     }},
    {&CanvasManager::cutSceneDialougeSkipUI,
     ShellWindowPlace::In(ShellLayer::Dialogue, 1020).WithoutKeyFocus(),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return CutSceneDialougeSkipUI::Build(c, def.art);
     }},
};

}  // namespace
}  // namespace game
