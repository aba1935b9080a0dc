#include "game/shell/CanvasManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/dialogue/DialogueBackgroundUI.h"
#include "game/dialogue/DialogueEffectUI.h"
#include "game/dialogue/DialogueFavorUI.h"
#include "game/dialogue/DialoguePresentUI.h"
#include "game/dialogue/DialogueSelectUI.h"
#include "game/dialogue/DialogueUI.h"
#include "game/hud/GameUI.h"
#include "game/hud/ItemUsePopUpUI.h"
#include "game/hud/JoystickUI.h"
#include "game/hud/SleepUI.h"
#include "game/hud/UnderAttackUI.h"
#include "game/shell/AlertUI.h"
#include "game/shell/ApplicaitonQuitUI.h"
#include "game/shell/ConfirmPopUpUI.h"
#include "game/shell/PauseUI.h"
#include "game/shell/PopUpUI.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/SaveWarning.h"
#include "game/shell/TouchEffectUI.h"
#include "game/shell/XboxAlertUI.h"
#include "game/upgrade/SavePointUpgradeUI.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

CanvasManager* CanvasManager::instance = nullptr;

std::string CanvasManagerDef::LoadArt(const std::string& dataFolder, CanvasManagerDef& out) {
    engine::ui::Theme theme;
    std::string error;
    if (!engine::ui::Theme::Load(dataFolder, theme, &error)) return error;
    ShellArt art;
    if (std::string e = ShellArt::Load(dataFolder, art); !e.empty()) return e;
    HudArt hud;
    if (std::string e = HudArt::Load(dataFolder, hud); !e.empty()) return e;
    DialogueArt dialogue;
    if (std::string e = DialogueArt::Load(dataFolder, dialogue); !e.empty()) return e;
    out.theme = std::move(theme);
    out.art = std::move(art);
    out.hud = std::move(hud);
    out.dialogue = std::move(dialogue);
    return {};
}

std::string CanvasManagerDef::Validate() const {
    if (std::string e = fade.Validate(); !e.empty()) return e;
    return toast.Validate();
}

// Builds the shell's template: containers bottom to top, the windows into them in drawing order, the
// margin bars, then what lies over everything.
struct ShellBuilder {
    CanvasManager* shell;
    const CanvasManagerDef& def;

    // Fills the registry field, lets the driver reach the window by that name and, unless `fit` is
    // false, grows the window on a portrait screen.
    template <class T>
    void Bind(T*& field, engine::GameObject* root, bool fit = true) {
        field = root->GetComponent<T>();
        shell->canvas_->RegisterWindow(root->name(), root);
        if (fit) root->AddComponent<PortraitFit>();
    }
    UiBuilder In(const UiBuilder& root, ShellLayer layer) const {
        return UiBuilder(shell->Container(layer)->gameObject(), root.theme());
    }

    void Build(const UiBuilder& root) {
        static const char* const kContainerNames[] = {
            "playContainer", "dialogueContainer", "directoryContainer", "messageContainer", "toastContainer"};
        static_assert(std::size(kContainerNames) == static_cast<size_t>(ShellLayer::Count));
        for (const char* name : kContainerNames) {
            UiBuilder c = root.Empty(name);
            c.Stretch();
            shell->containerRectList.push_back(c.rect());
        }

        // The hit flash under the display; the joystick and the eat-or-drop window over it. The
        // joystick moves its knob itself, so it is not grown on a portrait screen.
        UiBuilder play = In(root, ShellLayer::Play);
        Bind(shell->underAttackUI, UnderAttackUI::Build(play, def.hud));
        Bind(shell->gameUI, GameUI::Build(play, def.hud));
        Bind(shell->joystickUI, JoystickUI::Build(play, def.hud), false);
        Bind(shell->itemUsePopUpUI, ItemUsePopUpUI::Build(play, def.art));

        UiBuilder screens = In(root, ShellLayer::Dialogue);
        Bind(shell->sleepUI, SleepUI::Build(screens, def.hud));

        // The backdrop under the line players, the choice over them, the reactions on top.
        Bind(shell->dialogueBackgroundUI, DialogueBackgroundUI::Build(screens, def.dialogue));
        Bind(shell->dialogueUI, DialogueUI::Build(screens, def.dialogue));
        Bind(shell->dialogueFavorUI, DialogueFavorUI::Build(screens, def.dialogue));
        Bind(shell->dialoguePresentUI, DialoguePresentUI::Build(screens, def.dialogue));
        Bind(shell->dialogueSelectUI, DialogueSelectUI::Build(screens, def.dialogue));
        Bind(shell->dialogueEffectUI, DialogueEffectUI::Build(screens, def.dialogue));

        UiBuilder directories = In(root, ShellLayer::Directories);
        Bind(shell->savePointUpgradeUI,
             SavePointUpgradeUI::Build(directories, def.art, def.dialogue.continueIcon));

        UiBuilder messages = In(root, ShellLayer::Messages);
        Bind(shell->popUpUI, PopUpUI::Build(messages, def.art));
        Bind(shell->confirmPopUpUI, ConfirmPopUpUI::Build(messages, def.art));
        Bind(shell->alertUI, AlertUI::Build(messages, def.art));
        Bind(shell->xboxAlertUI, XboxAlertUI::Build(messages, def.art));
        Bind(shell->saveWarning_, SaveWarning::Build(messages, def.art));
        Bind(shell->pauseUI, PauseUI::Build(messages, def.art));
        Bind(shell->applicaitonQuitUI, ApplicaitonQuitUI::Build(messages, def.art));

        UiBuilder toasts = In(root, ShellLayer::Toasts);
        Bind(shell->toastPopUpUI, ToastPopUpUI::Build(toasts, def.art, def.toast));

        // Bars over the unsafe bands, in ink so they read as the device's own edge.
        struct Bar {
            const char* name;
            engine::Vec2 anchorMin, anchorMax, pivot;
            engine::ui::RectTransform** field;
        } bars[] = {
            {"topMarginRect", {0, 1}, {1, 1}, {0.5f, 1}, &shell->topMarginRect},
            {"bottomMarginRect", {0, 0}, {1, 0}, {0.5f, 0}, &shell->bottomMarginRect},
            {"leftMarginRect", {0, 0}, {0, 1}, {0, 0.5f}, &shell->leftMarginRect},
            {"rightMarginRect", {1, 0}, {1, 1}, {1, 0.5f}, &shell->rightMarginRect},
        };
        for (const Bar& b : bars) {
            UiBuilder bar = root.Image(b.name);
            bar.Anchor(b.anchorMin, b.anchorMax).Pivot(b.pivot).Size(0, 0).Tint(root.theme().ink);
            *b.field = bar.rect();
        }

        Bind(shell->fadeInFadeOutUI, FadeInFadeOutUI::Build(root, def.fade));

        UiBuilder loading = root.Image("loading", def.art.loading);
        loading.Anchor(anchor::BottomRight).Size(128, 128).Pos(-64, 64);
        if (!def.art.loading) loading.Tint(root.theme().cream);
        loading.Get<engine::ui::Image>()->raycastTarget = false;
        shell->loading = loading.object();

        Bind(shell->touchEffectUI, TouchEffectUI::Build(root, def.art), false);
    }
};

CanvasManager* CanvasManager::Create(engine::Runtime& runtime, const CanvasManagerDef& def,
                                     std::string* error) {
    if (instance) return instance;
    if (std::string e = def.Validate(); !e.empty()) {
        if (error) *error = std::move(e);
        return nullptr;
    }
    CanvasManager* made = nullptr;
    runtime.Instantiate([&](engine::GameObject* parent) {
        engine::ui::Canvas* canvas = engine::ui::CreateCanvas(runtime, "CanvasManager", parent);
        made = canvas->gameObject()->AddComponent<CanvasManager>();
        made->canvas_ = canvas;
        ShellBuilder{made, def}.Build(UiBuilder(canvas->gameObject(), def.theme));
        return canvas->gameObject();
    });
    return made;
}

void CanvasManager::Awake() {
    if (instance && instance != this) {
        runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    if (!canvas_) canvas_ = gameObject()->GetComponent<engine::ui::Canvas>();
    if (!gameObject()->parent()) runtime().DontDestroyOnLoad(gameObject());
    if (loading) loading->SetActive(false);
    UpdateSafeArea();
}

void CanvasManager::LateUpdate() {
    if (!canvas_) return;
    // The UI system takes the output size only before drawing; taking it here too lets the fit of a
    // resized window land in the same frame.
    if (auto* render = runtime().GetSystem<engine::RenderSystem>())
        canvas_->SetScreenSize(render->screenSize());
    if (!(canvas_->screenSize() == fittedSize_) || !(canvas_->safeArea() == fittedSafeArea_))
        UpdateSafeArea();
}

void CanvasManager::UpdateSafeArea() {
    if (!canvas_) return;
    fittedSize_ = canvas_->screenSize();
    fittedSafeArea_ = canvas_->safeArea();
    engine::Rect safe = canvas_->safeAreaInCanvas();
    float screenHeight = canvas_->canvasSize().y;
    float bottom = safe.y;
    float top = safe.y + safe.h;
    for (engine::ui::RectTransform* c : containerRectList) {
        c->offsetMin = {c->offsetMin.x, bottom};
        c->offsetMax = {c->offsetMax.x, -(screenHeight - top)};
    }
    if (bottomMarginRect) bottomMarginRect->SetSizeDelta({bottomMarginRect->sizeDelta().x, bottom});
    if (topMarginRect) topMarginRect->SetSizeDelta({topMarginRect->sizeDelta().x, screenHeight - top});
}

void CanvasManager::AddChild(ICanvasOrder* /*canvasOrder*/, engine::GameObject* /*child*/) {}

void CanvasManager::SetMarginRect(const engine::Prefab& marginTemplate, engine::ui::RectTransform*& field,
                                  engine::GameObject* parent) {
    engine::GameObject* clone = runtime().Instantiate(marginTemplate, parent);
    field = clone->GetComponent<engine::ui::RectTransform>();
}

void CanvasManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
