// The ending windows, registered with the shell (ShellWindowCatalog) among the dialogue and cut-scene
// windows, above them: the scroll over the ending's scene, and the collection over the title.
#include "engine/ui/UiBuilder.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const ShellWindowRegistration windows[] = {
    {&CanvasManager::endingUI, ShellWindowPlace::In(ShellLayer::Dialogue, 1200).WithoutPortraitFit(),
     [](const UiBuilder& c, const CanvasManagerDef&) { return EndingUI::Build(c); }},
    {&CanvasManager::endingCollectionUI, ShellWindowPlace::In(ShellLayer::Dialogue, 1300),
     [](const UiBuilder& c, const CanvasManagerDef&) { return EndingCollectionUI::Build(c); }},
};

}  // namespace
}  // namespace game
