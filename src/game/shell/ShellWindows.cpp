// The shell's own windows, registered like every other subsystem's (ShellWindowCatalog): the
// message windows and the toast in their containers, then over the margin bars the fade under the
// loading indicator and the touch effect over everything. The touch effect follows the finger
// itself, so it is not grown on a portrait screen.
#include "engine/ui/UiBuilder.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/SaveWarning.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/shell/ToastPopUpUI.h"
#include "game/shell/TouchEffectUI.h"
#include "game/shell/XboxAlertUI.h"

namespace game {

using engine::ui::UiBuilder;

// A friend of the shell, for the save warning's private field.
struct ShellWindows {
    static const ShellWindowRegistration windows[];
};

const ShellWindowRegistration ShellWindows::windows[] = {
    {&CanvasManager::popUpUI, ShellWindowPlace::In(ShellLayer::Messages, 100).HiddenAt(1300),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return PopUpUI::Build(c, def.art); }},
    {&CanvasManager::confirmPopUpUI, ShellWindowPlace::In(ShellLayer::Messages, 200),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return ConfirmPopUpUI::Build(c, def.art); }},
    {&CanvasManager::alertUI, ShellWindowPlace::In(ShellLayer::Messages, 300),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return AlertUI::Build(c, def.art); }},
    {&CanvasManager::xboxAlertUI, ShellWindowPlace::In(ShellLayer::Messages, 400),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return XboxAlertUI::Build(c, def.art); }},
    {&CanvasManager::saveWarning_, ShellWindowPlace::In(ShellLayer::Messages, 500),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return SaveWarning::Build(c, def.art); }},
    {&CanvasManager::pauseUI, ShellWindowPlace::In(ShellLayer::Messages, 600),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return PauseUI::Build(c, def.art); }},
    {&CanvasManager::applicaitonQuitUI, ShellWindowPlace::In(ShellLayer::Messages, 700),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return ApplicaitonQuitUI::Build(c, def.art); }},
    {&CanvasManager::toastPopUpUI, ShellWindowPlace::In(ShellLayer::Toasts, 100).HiddenAt(900),
     [](const UiBuilder& c, const CanvasManagerDef& def) {
         return ToastPopUpUI::Build(c, def.art, def.toast);
     }},
    {&CanvasManager::fadeInFadeOutUI, ShellWindowPlace::OverTheBars(100),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return FadeInFadeOutUI::Build(c, def.fade); }},
    {&CanvasManager::touchEffectUI, ShellWindowPlace::OverTheBars(300).WithoutPortraitFit(),
     [](const UiBuilder& c, const CanvasManagerDef& def) { return TouchEffectUI::Build(c, def.art); }},
};

}  // namespace game
