/*
 * Builds the shell's canvas with its windows and keeps it fitted to the screen's safe area. Create
 * checks the definition and the window catalog, then lets ShellBuilder make the containers,
 * windows, margin bars and loading indicator in drawing order. The builder also fills the lists
 * that later calls rely on: containerRectList for UpdateSafeArea and interfaceWindows_ for
 * HideInterfaceWindows. LateUpdate repeats the fit when the screen size or safe area has changed.
 */
#include "game/shell/CanvasManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/PortraitFit.h"
#include "game/shell/ShellWindow.h"
#include "game/shell/ShellWindowCatalog.h"
#include "game/shell/TextSettings.h"

namespace game {

using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

// Loads into locals and moves them to `out` only after all three have succeeded, so a failure
// leaves `out` as it was and returns the first error.
std::string CanvasManagerDef::LoadArt(const std::string& dataFolder, CanvasManagerDef& out) {
    engine::ui::Theme theme;
    std::string error;
    if (!engine::ui::Theme::Load(dataFolder, theme, &error)) return error;
    ShellArt art;
    if (std::string e = ShellArt::Load(dataFolder, art); !e.empty()) return e;
    ShellLooks looks;
    if (std::string e = ShellWindowCatalog::LoadArt(dataFolder, looks); !e.empty()) return e;
    out.theme = std::move(theme);
    out.art = std::move(art);
    out.looks = std::move(looks);
    return {};
}

std::string CanvasManagerDef::Validate() const {
    if (std::string e = fade.Validate(); !e.empty()) return e;
    return toast.Validate();
}

// Builds the shell's template: containers bottom to top, the registered windows into them in drawing
// order, the margin bars, then what lies over everything.
struct ShellBuilder {
    CanvasManager* shell;
    const CanvasManagerDef& def;
    // The place's hideAt value with its window, gathered by Add in drawing order and sorted at the
    // end of Build.
    std::vector<std::pair<int, ShellWindow*>> hides{};

    // Builds the window, fills its registry field, lets the driver reach it by its root's name and,
    // unless the window opts out, grows it on a portrait screen (with the window's own PortraitFit
    // when its Build added one).
    void Add(const UiBuilder& container, const ShellWindowEntry& entry) {
        engine::GameObject* root = entry.build(container, def);
        if (entry.bind) entry.bind(*shell, root);
        shell->canvas_->RegisterWindow(
            root->name(), root,
            entry.place.keyFocus ? engine::ui::WindowFocus::Takes : engine::ui::WindowFocus::PassesBy);
        if (entry.place.portraitFit && !root->GetComponent<PortraitFit>()) root->AddComponent<PortraitFit>();
        // The window is null when the root carries no ShellWindow; such entries are dropped when
        // the list is copied.
        if (entry.place.hideAt) hides.emplace_back(*entry.place.hideAt, root->GetComponent<ShellWindow>());
    }

    void Build(const UiBuilder& root) {
        static const char* const kContainerNames[] = {
            "playContainer", "dialogueContainer", "directoryContainer", "messageContainer", "toastContainer"};
        // Container() is asked for each layer by its enum value, so the names must match
        // ShellLayer in number and order. A new layer without a name stops the build here.
        static_assert(std::size(kContainerNames) == static_cast<size_t>(ShellLayer::Count));
        for (const char* name : kContainerNames) {
            UiBuilder c = root.Empty(name);
            c.Stretch();
            shell->containerRectList.push_back(c.rect());
        }

        const std::vector<const ShellWindowEntry*> windows = ShellWindowCatalog::InDrawingOrder();
        // One cursor runs through the whole sorted list across the three window loops, so each
        // entry is built at most once. This needs the list grouped by layer in enum order: an
        // entry out of turn would halt the container loops and fall through to the root ones.
        auto next = windows.begin();
        for (size_t i = 0; i < static_cast<size_t>(ShellLayer::Count); ++i) {
            const ShellLayer layer = static_cast<ShellLayer>(i);
            UiBuilder container(shell->Container(layer)->gameObject(), root.theme());
            for (; next != windows.end() && (*next)->place.layer == layer; ++next) Add(container, **next);
        }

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
            // The bars start with no thickness; UpdateSafeArea gives the top and bottom ones their
            // height. Being made after the containers, they draw over the windows inside them.
            UiBuilder bar = root.Image(b.name);
            bar.Anchor(b.anchorMin, b.anchorMax).Pivot(b.pivot).Size(0, 0).Tint(root.theme().ink);
            *b.field = bar.rect();
        }

        // What remains belongs to no container and goes straight onto the root. Orders below
        // LOADING_ORDER land under the loading indicator, the rest are added after it and so cover
        // it.
        for (; next != windows.end() && (*next)->place.order < ShellWindowCatalog::LOADING_ORDER; ++next)
            Add(root, **next);

        UiBuilder loading = root.Image("loading", def.art.loading);
        loading.Anchor(anchor::BottomRight).Size(128, 128).Pos(-64, 64);
        // With no picture the image is a plain square, tinted to suit the theme.
        if (!def.art.loading) loading.Tint(root.theme().cream);
        // The indicator must not catch presses meant for the windows beneath its corner.
        loading.Get<engine::ui::Image>()->raycastTarget = false;
        shell->loading = loading.object();

        for (; next != windows.end(); ++next) Add(root, **next);

        // Lower hideAt values are hidden first, and the stable sort keeps drawing order among
        // equal ones. The settings window, for example, carries 1000 and so follows any window
        // with a smaller value.
        std::stable_sort(hides.begin(), hides.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, window] : hides)
            if (window) shell->interfaceWindows_.push_back(window);
    }
};

CanvasManager* CanvasManager::Create(engine::Runtime& runtime, const CanvasManagerDef& def,
                                     std::string* error) {
    // A second call returns the existing shell before looking at `def`, so neither a new
    // definition nor its errors have any effect.
    if (instance) return instance;
    std::string invalid = def.Validate();
    if (invalid.empty()) invalid = ShellWindowCatalog::Validate();
    if (!invalid.empty()) {
        if (error) *error = std::move(invalid);
        return nullptr;
    }
    CanvasManager* made = nullptr;
    runtime.Instantiate([&](engine::GameObject* parent) {
        engine::ui::Canvas* canvas = engine::ui::CreateCanvas(runtime, "CanvasManager", parent);
        made = canvas->gameObject()->AddComponent<CanvasManager>();
        // Has to be set before the builder runs, because Add registers every window through
        // canvas_.
        made->canvas_ = canvas;
        canvas->focusRing = engine::ui::FocusRing::Of(def.theme);
        ShellBuilder{made, def}.Build(UiBuilder(canvas->gameObject(), def.theme));
        return canvas->gameObject();
    });
    // The stored text size holds from the first frame, the title's included.
    TextSettings::ApplySize(runtime);
    return made;
}

void CanvasManager::AwakeInstance() {
    if (!canvas_) canvas_ = gameObject()->GetComponent<engine::ui::Canvas>();
    // The indicator is built active and starts out hidden.
    if (loading) loading->SetActive(false);
    UpdateSafeArea();
}

void CanvasManager::LateUpdate() {
    if (!canvas_) return;
    // The UI system takes the output size only before drawing; taking it here too lets the fit of a
    // resized window land in the same frame.
    if (auto* render = runtime().GetSystem<engine::RenderSystem>())
        canvas_->SetScreenSize(render->screenSize());
    // Compared with the values of the last fit, so an unchanged screen costs two comparisons a
    // frame and no layout work.
    if (!(canvas_->screenSize() == fittedSize_) || !(canvas_->safeArea() == fittedSafeArea_))
        UpdateSafeArea();
}

void CanvasManager::UpdateSafeArea() {
    if (!canvas_) return;
    fittedSize_ = canvas_->screenSize();
    fittedSafeArea_ = canvas_->safeArea();
    // Worked example in canvas units: with a height of 1000 and a safe area at y 40, 900 high,
    // bottom is 40 and top is 940. Containers get a lower offset of 40 and an upper one of -60,
    // and the bars become 40 and 60 high. Horizontal offsets and bar widths are left alone.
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

void CanvasManager::HideInterfaceWindows() {
    // Goes in the order fixed at build time. Hide is called on every listed window, whether or not
    // it is showing.
    for (ShellWindow* window : interfaceWindows_) window->Hide();
}

void CanvasManager::AddChild(ICanvasOrder* /*canvasOrder*/, engine::GameObject* /*child*/) {}

void CanvasManager::SetMarginRect(const engine::Prefab& marginTemplate, engine::ui::RectTransform*& field,
                                  engine::GameObject* parent) {
    engine::GameObject* clone = runtime().Instantiate(marginTemplate, parent);
    // `field` is a reference to the pointer itself, so the caller's own member now names the
    // clone's rect.
    field = clone->GetComponent<engine::ui::RectTransform>();
}

}  // namespace game
