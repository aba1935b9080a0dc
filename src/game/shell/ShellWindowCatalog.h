#pragma once
// The windows of the shell and the art they are drawn with, registered by the subsystem that owns
// them, so adding a window edits no shared list: each subsystem registers in one file of its own
// folder (shell/ShellWindows.cpp, hud/HudWindows.cpp, dialogue/DialogueWindows.cpp,
// upgrade/UpgradeWindows.cpp), and CanvasManager::Create builds whatever is registered.
//
// The registrations are namespace-scope objects, constructed before main. Nothing calls into those
// files, so the game library is linked whole (WHOLE_ARCHIVE, src/app/CMakeLists.txt) or the linker
// would leave them out. The order in which files construct their objects is unspecified, so nothing
// here depends on it: the shell sorts by the explicit keys below, and a key taken twice stops Create
// with a message naming it. Keys are spaced by 100 so a window can go between two others.
//
// A registration object withdraws its entry when destroyed: one held by a test registers a fixture
// window for the shells built while it lives.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/shell/ShellLayer.h"
#include "game/shell/ShellLooks.h"

namespace engine::ui {
class UiBuilder;
}  // namespace engine::ui

namespace game {

class CanvasManager;
struct CanvasManagerDef;

// Where a registered window goes and what the shell does with it:
//   ShellWindowPlace::In(ShellLayer::Play, 200).HiddenAt(1400).
struct ShellWindowPlace {
    // In a container, at `order` among its windows.
    static ShellWindowPlace In(ShellLayer layer, int order);
    // On the canvas itself, over the margin bars, where the window is not moved in from the unsafe
    // bands; the loading indicator sits there at LOADING_ORDER.
    static ShellWindowPlace OverTheBars(int order);
    // HideInterfaceUI hides it at `position`, lowest first; the window's root must carry a ShellWindow.
    ShellWindowPlace HiddenAt(int position) const;
    // Not grown on a portrait screen: for windows that move their own widgets.
    ShellWindowPlace WithoutPortraitFit() const;
    // Passed by the keyboard's focus: for the displays the player plays through, whose keys steer play.
    ShellWindowPlace WithoutKeyFocus() const;

    std::optional<ShellLayer> layer;  // none: over the margin bars
    int order = 0;                    // building and drawing order within the layer, lowest first; unique
    bool portraitFit = true;          // grown on a portrait screen (PortraitFit)
    bool keyFocus = true;             // takes the keyboard's focus while shown
    std::optional<int> hideAt;        // none: HideInterfaceUI leaves it; unique
};

// Builds one window, hidden, into `container` with the shell's looks and returns its root, named as
// the driver reaches it.
using ShellWindowBuild =
    std::function<engine::GameObject*(const engine::ui::UiBuilder& container, const CanvasManagerDef& def)>;
// Loads a subsystem's art from a data folder and adds it to `looks`. Empty on success, else the file
// and what is wrong.
using ShellArtLoad = std::function<std::string(const std::string& dataFolder, ShellLooks& looks)>;

struct ShellWindowEntry {
    ShellWindowPlace place;
    ShellWindowBuild build;
    // Fills the window's registry field from its root; empty for a window bound to none.
    std::function<void(CanvasManager&, engine::GameObject* root)> bind;
};

class ShellWindowCatalog {
  public:
    // The loading indicator's order over the margin bars: windows there below it draw under it.
    static constexpr int LOADING_ORDER = 200;

    // Every registered window: the containers' bottom to top, then those over the bars, each by order.
    static std::vector<const ShellWindowEntry*> InDrawingOrder();
    // Empty when every key is unique, else the first one taken twice, by layer and order, hide position
    // or art order.
    static std::string Validate();
    // Runs every registered art loader, lowest order first, into `looks`; stops at the first error.
    static std::string LoadArt(const std::string& dataFolder, ShellLooks& looks);

  private:
    friend class ShellWindowRegistration;
    friend class ShellArtRegistration;
    static int AddWindow(ShellWindowEntry entry);
    static int AddArt(int order, ShellArtLoad load);
    static void Remove(int id);
};

// Registers one window for as long as it lives.
class ShellWindowRegistration {
  public:
    // Bound to the registry field `field` (e.g. &CanvasManager::gameUI), filled with the root's T.
    template <class T>
    ShellWindowRegistration(T* CanvasManager::*field, ShellWindowPlace place, ShellWindowBuild build)
        : ShellWindowRegistration(place, std::move(build),
                                  [field](CanvasManager& shell, engine::GameObject* root) {
                                      shell.*field = root->GetComponent<T>();
                                  }) {}
    // Bound to no registry field: the driver still reaches it by its root's name.
    ShellWindowRegistration(ShellWindowPlace place, ShellWindowBuild build);
    ~ShellWindowRegistration();
    ShellWindowRegistration(const ShellWindowRegistration&) = delete;
    ShellWindowRegistration& operator=(const ShellWindowRegistration&) = delete;

  private:
    ShellWindowRegistration(ShellWindowPlace place, ShellWindowBuild build,
                            std::function<void(CanvasManager&, engine::GameObject*)> bind);
    int id_;
};

// Registers one art loader for as long as it lives. `order` decides which error is reported when
// several files are wrong; unique.
class ShellArtRegistration {
  public:
    ShellArtRegistration(int order, ShellArtLoad load);
    ~ShellArtRegistration();
    ShellArtRegistration(const ShellArtRegistration&) = delete;
    ShellArtRegistration& operator=(const ShellArtRegistration&) = delete;

  private:
    int id_;
};

}  // namespace game
