#pragma once
// The interface layer: one screen-space canvas holding every window of the game for the whole run, the
// registry through which all other code reaches a window (there is no lookup by name), the containers
// and margin bars fitted to the screen's safe area, and a loading indicator that starts hidden.
//
// Created once, by the entry-scene loader, with CanvasManager::Create; it builds every window at once,
// hidden (the touch effect stays shown), and survives scene loads. The windows are the ones their
// subsystems registered (ShellWindowCatalog), each bound to its registry field and registered with the
// canvas under its field name, so the automation driver reaches "popUpUI/okButton".
//
// The safe-area fit runs once after the shell is built and again in any frame in which the output size
// or the safe area has changed. Its figures are canvas units: the safe area in output pixels is divided
// by the canvas scale, so the bars cover the unsafe bands at every window size (at a scale of 1 the
// numbers are the pixels themselves).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Theme.h"
#include "game/core/SingleInstance.h"
#include "game/shell/FadeInFadeOutUI.h"
#include "game/shell/ICanvasOrder.h"
#include "game/shell/ShellArt.h"
#include "game/shell/ShellLayer.h"
#include "game/shell/ShellLooks.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/shell/ToastPopUpUI.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game {

class AchievementsToastPopUpUI;
class AchievementsUI;
class AlertUI;
class ApplicaitonQuitUI;
class ConfirmPopUpUI;
class CreditsUI;
class CutSceneDialogueUI;
class CutSceneDialougeSkipUI;
class DateOfBirthUI;
class DialogueBackgroundUI;
class DialogueEffectUI;
class DialogueFavorUI;
class DialoguePresentUI;
class DialogueSelectUI;
class DialogueUI;
class EndingCollectionUI;
class EndingUI;
class GameUI;
class HiddenStoryGameUI;
class HomeTitleUI;
class ItemUsePopUpUI;
class JoystickUI;
class NpcLikeListUI;
class PauseUI;
class PopUpUI;
class SaveCloudUI;
class SaveWarning;
class SavePointUpgradeUI;
class SelectControlUI;
class SettingUI;
class ShellWindow;
class SleepUI;
class TouchEffectUI;
class TutorialGuideUI;
class TutorialPopUpUI;
class TutorialUI;
class UnderAttackUI;
class XboxAlertUI;

struct CanvasManagerDef {
    engine::ui::Theme theme = engine::ui::Theme::Plain();
    ShellArt art;      // all null: plain shapes
    ShellLooks looks;  // the other window subsystems' art, by type; a missing one: plain shapes
    FadeInFadeOutUIDef fade;
    ToastPopUpUIDef toast;

    // The theme (art/ui/theme_*.svg) and the shell's pictures (art/ui/window_*.svg) of a data folder,
    // then the art every window subsystem registered (ShellWindowCatalog), in its order. Empty on
    // success, else the file and what is wrong; `out` keeps its durations either way, and its art
    // unless everything loaded.
    static std::string LoadArt(const std::string& dataFolder, CanvasManagerDef& out);
    // Empty when every value can be used, else the first wrong one, by window and field.
    std::string Validate() const;
};

class CanvasManager : public SingleInstance<CanvasManager, Survival::WhenRoot> {
  public:
    // Builds the shell as a root of the active scene (moved to the persistent root on Awake) unless one
    // exists, which is returned as it is. Null with `error` naming the field when `def` is invalid, or
    // the key when two registered windows claim the same one. Gives the interface the stored text size.
    static CanvasManager* Create(engine::Runtime& runtime, const CanvasManagerDef& def,
                                 std::string* error = nullptr);

    // --- the registry, in this order ---
    std::vector<engine::ui::RectTransform*> containerRectList;  // one per ShellLayer, bottom to top
    engine::ui::RectTransform* topMarginRect = nullptr;
    engine::ui::RectTransform* bottomMarginRect = nullptr;
    engine::ui::RectTransform* leftMarginRect = nullptr;   // nothing resizes it
    engine::ui::RectTransform* rightMarginRect = nullptr;  // nothing resizes it
    HomeTitleUI* homeTitleUI = nullptr;
    DialogueUI* dialogueUI = nullptr;
    DialogueSelectUI* dialogueSelectUI = nullptr;
    DialogueBackgroundUI* dialogueBackgroundUI = nullptr;
    DialogueFavorUI* dialogueFavorUI = nullptr;
    DialoguePresentUI* dialoguePresentUI = nullptr;
    DialogueEffectUI* dialogueEffectUI = nullptr;
    GameUI* gameUI = nullptr;
    PopUpUI* popUpUI = nullptr;
    EndingCollectionUI* endingCollectionUI = nullptr;
    CutSceneDialogueUI* cutSceneDialogueUI = nullptr;
    ItemUsePopUpUI* itemUsePopUpUI = nullptr;
    ToastPopUpUI* toastPopUpUI = nullptr;
    SleepUI* sleepUI = nullptr;
    EndingUI* endingUI = nullptr;
    FadeInFadeOutUI* fadeInFadeOutUI = nullptr;
    SettingUI* settingUI = nullptr;
    UnderAttackUI* underAttackUI = nullptr;
    SavePointUpgradeUI* savePointUpgradeUI = nullptr;
    NpcLikeListUI* npcLikeListUI = nullptr;
    CreditsUI* creditsUI = nullptr;
    CutSceneDialougeSkipUI* cutSceneDialougeSkipUI = nullptr;
    PauseUI* pauseUI = nullptr;
    TutorialUI* tutorialUI = nullptr;
    TouchEffectUI* touchEffectUI = nullptr;
    ApplicaitonQuitUI* applicaitonQuitUI = nullptr;
    SaveCloudUI* saveCloudUI = nullptr;
    JoystickUI* joystickUI = nullptr;
    AchievementsUI* achievementsUI = nullptr;
    AchievementsToastPopUpUI* achievementsToastPopUpUI = nullptr;
    SelectControlUI* selectControlUI = nullptr;
    TutorialGuideUI* tutorialGuideUI = nullptr;
    ConfirmPopUpUI* confirmPopUpUI = nullptr;
    TutorialPopUpUI* tutorialPopUpUI = nullptr;
    HiddenStoryGameUI* hiddenStoryGameUI = nullptr;
    XboxAlertUI* xboxAlertUI = nullptr;
    DateOfBirthUI* dateOfBirthUI = nullptr;
    AlertUI* alertUI = nullptr;
    engine::GameObject* loading = nullptr;  // hidden at creation; shown while a cloud request runs

    // Fits the containers and the top and bottom bars to the canvas's safe area.
    void UpdateSafeArea();
    // Hides the windows registered with a hide position, lowest first (HideInterfaceUI).
    void HideInterfaceWindows();

    // Clones a window template under the shell, hidden, keeping its local layout; fills `field` with
    // its T component and hands it to AddChild. No flow of the game creates windows this way.
    template <class T>
    void InitChild(const engine::Prefab& windowTemplate, T*& field) {
        engine::GameObject* child = runtime().Instantiate(windowTemplate, gameObject());
        child->SetActive(false);
        field = child->GetComponent<T>();
        AddChild(child->GetComponent<ICanvasOrder>(), child);
    }
    // Applies no ordering: the build order is the drawing order.
    void AddChild(ICanvasOrder* canvasOrder, engine::GameObject* child);
    // Clones a margin bar template under `parent` and fills `field` with its layout rectangle.
    void SetMarginRect(const engine::Prefab& marginTemplate, engine::ui::RectTransform*& field,
                       engine::GameObject* parent);

    engine::ui::Canvas* canvas() const { return canvas_; }
    engine::ui::RectTransform* Container(ShellLayer layer) const {
        return containerRectList[static_cast<size_t>(layer)];
    }
    SaveWarning* saveWarning() const { return saveWarning_; }  // held here for the driver only

    void AwakeInstance() override;  // hide loading, fit the safe area
    void LateUpdate() override;     // fit again when the output size or the safe area changed

  private:
    friend struct ShellBuilder;
    friend struct ShellWindows;  // registers the save warning, whose field only the driver reads
    engine::ui::Canvas* canvas_ = nullptr;
    SaveWarning* saveWarning_ = nullptr;
    std::vector<ShellWindow*> interfaceWindows_;  // in hide order
    engine::IntSize fittedSize_{};
    engine::Rect fittedSafeArea_{};
};

}  // namespace game
