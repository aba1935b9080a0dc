// The display's windows and their art, registered with the shell (ShellWindowCatalog): the hit flash
// under the display, the joystick and the eat-or-drop window over it, and the sleep screen under the
// dialogue windows. The joystick moves its knob itself, so it is not grown on a portrait screen. The
// display and the joystick are played through: the keys steer the cat under them, never a focus.
#include <string>
#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/hud/GameUI.h"
#include "game/hud/HudArt.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/JoystickUI.h"
#include "game/hud/SleepUI.h"
#include "game/hud/UnderAttackUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ShellWindowCatalog.h"

namespace game {
namespace {

using engine::ui::UiBuilder;

const HudArt& Art(const CanvasManagerDef& def) {
    return def.looks.Get<HudArt>();
}

const ShellArtRegistration art{100, [](const std::string& dataFolder, ShellLooks& looks) {
                                   HudArt hud;
                                   std::string error = HudArt::Load(dataFolder, hud);
                                   if (error.empty()) looks.Add(std::move(hud));
                                   return error;
                               }};

const ShellWindowRegistration windows[] = {
    {&CanvasManager::underAttackUI, ShellWindowPlace::In(ShellLayer::Play, 100).HiddenAt(1100),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return UnderAttackUI::Build(c, Art(def)); }},
    {&CanvasManager::gameUI, ShellWindowPlace::In(ShellLayer::Play, 200).WithoutKeyFocus().HiddenAt(1400),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return GameUI::Build(c, Art(def)); }},
    {&CanvasManager::joystickUI,
     ShellWindowPlace::In(ShellLayer::Play, 300).WithoutPortraitFit().WithoutKeyFocus().HiddenAt(1500),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return JoystickUI::Build(c, Art(def)); }},
    {&CanvasManager::itemUsePopUpUI, ShellWindowPlace::In(ShellLayer::Play, 400).HiddenAt(800),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return ItemUsePopUpUI::Build(c, def.art); }},
    {&CanvasManager::sleepUI, ShellWindowPlace::In(ShellLayer::Dialogue, 100),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return SleepUI::Build(c, Art(def)); }},
};

}  // namespace
}  // namespace game
