/*
 * Describes how each manager of the game scene is built and hands the filled GameLoaderDef to a
 * GameLoader component, whose Start does the creating. Several templates carry a callback that
 * links the new manager to its partners through a link set. The world takes the longest path: the
 * map file becomes TownMapData, then town objects, then the area of the path grid, and last a
 * WorldManager holding the town and the cat. Faults travel back as strings, with "" for success,
 * and GameLoader stops at the first one.
 */
#include "game/loader/GameScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "game/achievement/AchievementManager.h"
#include "game/cloud/GPGSManager.h"
#include "game/cutscene/CutSceneManager.h"
#include "game/data/GameData.h"
#include "game/data/Util.h"
#include "game/directory/NpcLikeItemADManager.h"
#include "game/directory/NpcLikeListUI.h"
#include "game/ending/EndingCollectionUI.h"
#include "game/ending/EndingManager.h"
#include "game/hiddenstory/HiddenStoryManager.h"
#include "game/links/NpcLikeListLinkSet.h"
#include "game/links/NpcLinkSet.h"
#include "game/links/PlayerLinkSet.h"
#include "game/links/SavePointUpgradeLinkSet.h"
#include "game/links/StoryLinkSet.h"
#include "game/links/TutorialLinkSet.h"
#include "game/links/WorldLinkSet.h"
#include "game/loader/GameLoader.h"
#include "game/npc/NpcManager.h"
#include "game/player/Player.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/title/HomeTitleUI.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrade/SavePointUpgradeManager.h"
#include "game/world/AStarManager.h"
#include "game/world/TownBuilder.h"
#include "game/world/TownMap.h"
#include "game/world/WorldManager.h"

namespace game {

// Both extents are multiplied by tileHeight, not tileWidth, because the map reader measures both
// axes of the diamond in tile heights: a 10 by 8 map with tileHeight 32 gives right = 320 and
// bottom = 256. The four corners are converted to world space and the smallest upright rectangle
// around them is returned, so the area also covers ground outside the diamond's slanted edges.
engine::Rect TownArea(const TownMapData& map) {
    // The bounds of the diamond's four corners, as the map reader places them.
    const float right = float(map.width * map.tileHeight), bottom = float(map.height * map.tileHeight);
    // The limits start inverted, beyond any real coordinate, so the first corner replaces all four
    // of them.
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (engine::Vec2 corner :
         {engine::Vec2{0, 0}, engine::Vec2{right, 0}, engine::Vec2{0, bottom}, engine::Vec2{right, bottom}}) {
        const engine::Vec2 p = TownMap::IsoToWorld(corner, map.tileWidth, map.tileHeight, map.height);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

namespace {

// Needs only the map's size, not the built town. The area, cell size and clearance all go in
// through one definition, whether the grid is new or already there.
void ConfigureGrid(engine::Runtime& rt, const TownMapData& map) {
    engine::NavGridDef def;
    def.area = TownArea(map);
    def.cellSize = TOWN_GRID_CELL;
    def.clearance = TOWN_GRID_CLEARANCE;
    // A NavGrid that is already registered is configured again in place, so the runtime does not
    // end up with a second one.
    if (auto* grid = rt.GetSystem<engine::NavGrid>())
        grid->Configure(def);
    else
        rt.AddSystem<engine::NavGrid>(rt, def);
}

// Returns "" once the town, grid, manager and cat all stand, else the reason from the first step
// that failed. The content tables are checked first because the cat is built from GameData further
// down.
std::string BuildWorld(engine::Runtime& rt, const std::string& dataFolder) {
    if (!GameData::instance || !GameData::instance->IsReady())
        return "the world needs the content tables loaded";
    std::string error;
    const std::string mapPath = Util::JoinDataPath(dataFolder, TOWN_MAP_FILE);
    std::optional<TownMapData> map = TownMap::Load(mapPath, error);
    if (!map) return error;
    std::optional<TownObjects> town = TownBuilder::Build(rt, *map, error);
    if (!town) return mapPath + ": " + error;
    // The world manager is not rebuilt while its instance exists, so the town it points to must
    // outlive a scene load as well.
    rt.DontDestroyOnLoad(town->root);
    ConfigureGrid(rt, *map);

    game::Player* cat = nullptr;
    // The callback writes `cat` by reference and the code below reads it, so this relies on the
    // callback having run by the time Instantiate returns. Inside it the order matters: the town
    // goes in before the cat is built from `w`, and `w.player` is set before the world's links are
    // installed.
    rt.Instantiate(WorldManager::Template(WorldManagerDef::Town(), [&](WorldManager& w) {
        town->InstallInto(w);
        w.player = cat = PlayerLinkSet::Build(w, *GameData::instance);
        WorldLinkSet::Install(w);
    }));
    // Still null when PlayerLinkSet::Build returned no cat.
    if (!cat) return "the cat could not be built";
    // The cat's walk marker and bubble are its children and come along.
    rt.DontDestroyOnLoad(cat->gameObject());
    // A cat can exist and yet be unusable; its own reason is then passed on with a prefix.
    if (!cat->setupError().empty()) return "the cat: " + cat->setupError();
    return {};
}

}  // namespace

// The folder is kept inside the closure because the building happens later, when GameLoader calls
// CreateIfAbsent.
ManagerTemplate WorldManagerTemplate(std::string dataFolder) {
    return CreatedBy<WorldManager>(
        [dataFolder = std::move(dataFolder)](engine::Runtime& rt) { return BuildWorld(rt, dataFolder); });
}

// The order of the assignments below does not set the order of creation. Closures that need the
// folder copy it, since `dataFolder` is a reference that may be gone when they run.
void BuildGameScene(engine::Runtime& runtime, const std::string& dataFolder,
                    std::function<void(const std::string&)> onFailure) {
    GameLoaderDef loader;
    loader.onFailure = std::move(onFailure);
    // Every manager is built and linked here and nowhere else; GameLoader keeps their order.
    loader.worldManager = WorldManagerTemplate(dataFolder);
    loader.npcManager =
        TemplateOf<NpcManager>(NpcManager::Template([](NpcManager& m) { NpcLinkSet::Install(m); }));
    // An ending sequence ends on the title with the ending collection over it; leaving the collection
    // gives the title its back key again. The run's records were deleted, so the title's start begins a
    // new run with its intro.
    loader.endingManager = TemplateOf<EndingManager>(EndingManager::Template({}, [](EndingManager& m) {
        StoryLinkSet::Install(m);
        // The shell is looked up when the sequence ends, not when the manager is linked. Without a
        // shell or a title nothing is shown, not even the collection.
        m.sequenceEnd = [] {
            CanvasManager* shell = CanvasManager::instance;
            if (!shell || !shell->homeTitleUI) return;
            HomeTitleUI* title = shell->homeTitleUI;
            title->Show();
            if (EndingCollectionUI* collection = shell->endingCollectionUI) {
                // Set before the collection opens, and set anew at the end of every sequence.
                collection->exitAction = engine::Guarded(title, [title] { title->BackKeyToTitle(); });
                collection->Show();
            }
        };
    }));
    loader.cutSceneManager = CreatedBy<CutSceneManager>(
        [dataFolder](engine::Runtime& rt) { return CutSceneManager::Create(rt, dataFolder); });
    loader.savePointUpgradeManager = TemplateOf<SavePointUpgradeManager>(SavePointUpgradeManager::Template(
        {}, [](SavePointUpgradeManager& m) { SavePointUpgradeLinkSet::Install(m); }));
    loader.npcLikeItemADManager = TemplateOf<NpcLikeItemADManager>(NpcLikeItemADManager::Template());
    // Unlike the callbacks around it, this runs at once while the scene is being built, so the
    // shell must already exist; without its list window the step is skipped.
    if (CanvasManager* shell = CanvasManager::instance; shell && shell->npcLikeListUI)
        NpcLikeListLinkSet::Install(*shell->npcLikeListUI);
    loader.backButtonManager = TemplateOf<BackButtonManager>(BackButtonManager::Template());
    // A download may have replaced the reached endings under the title, which stays on show.
    loader.gpgsManager = TemplateOf<GPGSManager>(GPGSManager::Template([](GPGSManager& m) {
        m.recordsReloaded = [] {
            if (CanvasManager::instance && CanvasManager::instance->homeTitleUI)
                CanvasManager::instance->homeTitleUI->RefreshHiddenStory();
        };
    }));
    loader.achievementManager = TemplateOf<AchievementManager>(
        AchievementManager::Template({}, [](AchievementManager& m) { StoryLinkSet::Install(m); }));
    loader.hiddenStoryManager = CreatedBy<HiddenStoryManager>(
        [dataFolder](engine::Runtime& rt) { return HiddenStoryManager::Create(rt, dataFolder); });
    loader.tutorialManager = TemplateOf<TutorialManager>(
        TutorialManager::Template([](TutorialManager& m) { TutorialLinkSet::Install(m); }));
    loader.aStarManager = TemplateOf<AStarManager>(AStarManager::Template());
    // Every launch begins on the title once every manager stands. A loaded world (the scene loaded again
    // under a day or the title itself) stays as it is.
    loader.showTitle = [] {
        // Without a world manager the test fails and the title is still shown.
        if (WorldManager::instance && WorldManager::instance->isLoadedData) return;
        if (CanvasManager::instance && CanvasManager::instance->homeTitleUI)
            CanvasManager::instance->homeTitleUI->Show();
    };
    runtime.CreateObject("GameLoader")->AddComponent<GameLoader>(std::move(loader));
}

}  // namespace game
