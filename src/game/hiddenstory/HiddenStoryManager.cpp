/*
 * Assembles the hidden mode under one root object and switches the game between it and the town.
 * Create loads the map file and passes it to Build, which makes the map and the cat and fills the
 * manager's fields. AwakeInstance works from those fields: it clones the characters, connects the
 * display's callbacks to the cat, evaluates the opening rule and hides the root. StartHiddenStory
 * and LeaveHiddenStory then toggle that root and swap the grid of the shared AStarManager,
 * rescanning after each swap.
 */
#include "game/hiddenstory/HiddenStoryManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/GameData.h"
#include "game/data/Util.h"
#include "game/ending/EndingManager.h"
#include "game/hiddenstory/HiddenStoryGameUI.h"
#include "game/hiddenstory/HiddenStoryNpc.h"
#include "game/hiddenstory/HiddenStoryPlayer.h"
#include "game/npc/NpcManager.h"
#include "game/shell/CanvasManager.h"
#include "game/world/AStarManager.h"
#include "game/world/TownBuilder.h"
#include "game/world/WorldManager.h"

namespace game {

namespace {

// The world rectangle of the map's diamond once its middle stands on MAP_ORIGIN.
engine::Rect GridArea(const TownMapData& map) {
    // Both axes of the map's flat coordinates are counted in tile heights, so the width is
    // multiplied by tileHeight too: 20 × 10 tiles of height 32 give right = 640 and bottom = 320.
    const float right = float(map.width * map.tileHeight), bottom = float(map.height * map.tileHeight);
    // The box starts inside out, so the first corner replaces all four limits and the later ones
    // only widen it.
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (engine::Vec2 corner :
         {engine::Vec2{0, 0}, engine::Vec2{right, 0}, engine::Vec2{0, bottom}, engine::Vec2{right, bottom}}) {
        // The same shift that Build gives the ground object. A corner lying exactly at
        // backgroundView would land on (0, -700); if the two shifts differed, the path grid would
        // no longer lie under the map's pictures.
        const engine::Vec2 p = TownMap::IsoToWorld(corner, map.tileWidth, map.tileHeight, map.height) -
                               map.backgroundView + HiddenStoryManager::MAP_ORIGIN;
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

HiddenStoryGameUI* Display() {
    return CanvasManager::instance ? CanvasManager::instance->hiddenStoryGameUI : nullptr;
}

}  // namespace

engine::GameObject* HiddenStoryManager::Build(engine::Runtime& runtime, const TownMapData& map,
                                              const HiddenStoryManagerDef& def, std::string& error) {
    if (!GameData::instance || !GameData::instance->IsReady()) {
        error = "the hidden story needs the content tables loaded";
        return nullptr;
    }
    // Stays null when the town builder fails inside the callback, which is how the failure reaches
    // the caller beside `error`.
    engine::GameObject* built = nullptr;
    runtime.Instantiate([&](engine::GameObject* parent) -> engine::GameObject* {
        std::optional<TownObjects> town = TownBuilder::Build(runtime, map, error);
        if (!town) return nullptr;
        engine::GameObject* root = runtime.CreateObject("HiddenStoryManager", parent);
        root->SetPosition({MAP_ORIGIN.x, MAP_ORIGIN.y, 0});
        engine::GameObject* ground = town->root;
        ground->SetName("HiddenStoryMap");
        ground->SetParent(root, false);
        // Moves the map so that its backgroundView point falls on the root's position. The cat and
        // the characters are placed in the root's local coordinates, so their positions are
        // measured from that point.
        ground->SetLocalPosition({-map.backgroundView.x, -map.backgroundView.y, 0});
        // Dusk: the lanterns are lit for the whole visit.
        for (engine::GameObject* light : town->lightObjects)
            if (light) light->SetActive(true);

        HiddenStoryPlayer* cat =
            HiddenStoryPlayer::Build(*root, PlayerContent::FromGameData(*GameData::instance));
        // The cat's PlaceAtStart reads these two whenever the cat is enabled, so they have to be
        // set along with the object.
        cat->playerTransformX = def.playerStart.x;
        cat->playerTransformY = def.playerStart.y;

        auto* manager = root->AddComponent<HiddenStoryManager>();
        manager->BackgroundCamera = town->backgroundCamera;
        manager->backgroundFileName = def.backgroundFileName;
        manager->hiddenStoryPlayer = cat;
        // AwakeInstance clones this template, so it must be in place before the manager awakes.
        manager->characterTemplate = HiddenStoryNpc::Template();
        manager->grid.area = GridArea(map);
        manager->grid.cellSize = GRID_CELL;
        manager->grid.clearance = GRID_CLEARANCE;
        built = root;
        return root;
    });
    return built;
}

std::string HiddenStoryManager::Create(engine::Runtime& runtime, const std::string& dataFolder,
                                       const HiddenStoryManagerDef& def) {
    std::string error;
    const std::string path = Util::JoinDataPath(dataFolder, def.mapFileName);
    std::optional<TownMapData> map = TownMap::Load(path, error);
    if (!map) return error;
    // Build's error tells nothing of the file, so the path is put in front; the error from Load is
    // returned as it is.
    if (!Build(runtime, *map, def, error)) return path + ": " + error;
    return {};
}

void HiddenStoryManager::AwakeInstance() {
    if (GameData::instance)
        for (const auto& [id, row] : GameData::instance->HiddenStoryNpcDic()) {
            // Cloned under the manager's object, so that the record's x and y count from the map's
            // middle and the characters are hidden and shown with the mode.
            engine::GameObject* clone = runtime().Instantiate(characterTemplate, gameObject());
            auto* npc = clone ? clone->GetComponent<HiddenStoryNpc>() : nullptr;
            if (!npc) continue;
            npc->Init(id);
            hiddenStoryNpcDic[id] = npc;
        }
    if (HiddenStoryGameUI* display = Display()) {
        // The display's windows hold the cat still while they are up.
        display->beforeWindow = engine::Guarded(this, [this] {
            if (hiddenStoryPlayer) hiddenStoryPlayer->SetHeld(true);
        });
        display->afterWindow = engine::Guarded(this, [this] {
            if (hiddenStoryPlayer) hiddenStoryPlayer->SetHeld(false);
        });
    }
    CheckHiddenStory();
    // Comes after the cloning and the hooks, so the mode is complete but hidden. Showing the
    // object again in StartHiddenStory enables the cat and the characters anew, and their OnEnable
    // puts the cat at its start and sizes the contact circles.
    gameObject()->SetActive(false);
    AddStateMember(STATE_MEMBER, [this] { return AutomationState(); });
}

void HiddenStoryManager::CheckHiddenStory() {
    // Without the ending table or the record of reached endings the rule cannot be checked, and
    // the mode stays closed.
    if (!GameData::instance || !EndingManager::instance) {
        isAllowHiddenStory = false;
        return;
    }
    const std::vector<std::string>& reached = EndingManager::instance->ClearEndingIdList();
    // One missing id is enough to close the mode: with A, B and C in the table and A, C, A
    // reached, the search for B fails and the loop stops. A table without rows leaves this true.
    bool all = true;
    for (const auto& [id, row] : GameData::instance->EndingDic())
        if (std::find(reached.begin(), reached.end(), id) == reached.end()) {
            all = false;
            break;
        }
    isAllowHiddenStory = all;
}

void HiddenStoryManager::StartHiddenStory() {
    // Shown before GameStart is called below, so the cat already stands at its start when it is
    // given its speed and controls.
    gameObject()->SetActive(true);
    if (WorldManager* world = WorldManager::instance) {
        world->gameObject()->SetActive(false);
        // The town's backdrop camera stands in the town, not under the world's object.
        if (world->BackgroundCamera) world->BackgroundCamera->SetActive(false);
    }
    if (NpcManager::instance) NpcManager::instance->gameObject()->SetActive(false);
    if (HiddenStoryGameUI* display = Display()) display->Show();
    // A visit must not begin with a character still marked as engaged from the one before.
    engagedNpcId.clear();
    if (hiddenStoryPlayer) hiddenStoryPlayer->GameStart();
    if (AStarManager* aStar = AStarManager::instance) {
        aStar->UseGrid(grid);
        // The scan has to follow UseGrid, since it is the newly chosen grid that needs scanning.
        aStar->AStarScan();
    }
}

void HiddenStoryManager::LeaveHiddenStory() {
    // Outside the mode the town's grid is already in use, so there is nothing to switch back or
    // rescan.
    if (!IsActive()) return;
    gameObject()->SetActive(false);
    engagedNpcId.clear();
    if (AStarManager* aStar = AStarManager::instance) {
        aStar->UseHomeGrid();
        aStar->AStarScan();
    }
}

bool HiddenStoryManager::IsActive() const {
    return gameObject()->activeSelf();
}

nlohmann::json HiddenStoryManager::AutomationState() const {
    nlohmann::json npcs = nlohmann::json::array();
    for (const auto& [id, npc] : hiddenStoryNpcDic) npcs.push_back(id);
    // A missing cat or engagement is written as null instead of being left out, so the driver
    // finds the same keys in every state.
    return nlohmann::json{
        {"isAllowHiddenStory", isAllowHiddenStory},
        {"active", IsActive()},
        {"player", hiddenStoryPlayer ? hiddenStoryPlayer->State() : nlohmann::json(nullptr)},
        {"engaged", engagedNpcId.empty() ? nlohmann::json(nullptr) : nlohmann::json(engagedNpcId)},
        {"npcs", npcs},
        {"origin", {MAP_ORIGIN.x, MAP_ORIGIN.y}},
    };
}

}  // namespace game
