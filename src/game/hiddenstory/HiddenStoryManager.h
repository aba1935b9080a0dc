#pragma once
// The hidden story: a calm mode that opens once every ending has been reached, on a small map of its
// own where the cat walks freely (no clock, hunger, life or items) and meets the mode's characters,
// each with a story of the town's past. Entered from the title behind a fade (StartHiddenStory), left
// through the pause window's title button (LeaveHiddenStory, then the world's own way to the title).
//
// The manager's object holds the whole mode: the map (a Tiled map read like the town's, with its
// background camera at its middle), the mode's cat and the characters, one per row of the
// hidden-story table. Showing or hiding it shows or hides the mode. It stands at MAP_ORIGIN, far from
// the town, the cut-scene stages and the ending scenes, so no camera of theirs sees it and nothing of
// theirs touches it; positions on the map (the table's x and y, the cat's start) are local to it.
//
// One per application (singleton, survives scene loads), created by the game loader after the
// tutorials. The driver's `state` gains `hiddenStory`: {"isAllowHiddenStory", "active", "player"
// (the cat: map position, speed, mode, contacts), "engaged" (the character whose story plays, or null),
// "npcs" (the characters' ids), "origin" (MAP_ORIGIN)}.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavGrid.h"
#include "game/core/SingleInstance.h"
#include "game/world/TownMap.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace game {

class HiddenStoryNpc;
class HiddenStoryPlayer;

struct HiddenStoryManagerDef {
    std::string mapFileName = "maps/hidden.tmj";  // in the data folder
    std::string backgroundFileName = "bgm_hidden";
    engine::Vec2 playerStart = {0.0f, -2.0f};  // the cat's start position, map units
};

class HiddenStoryManager : public SingleInstance<HiddenStoryManager, Survival::WhenRoot> {
  public:
    static constexpr const char* STATE_MEMBER = "hiddenStory";
    // World point of the map's middle.
    static constexpr engine::Vec2 MAP_ORIGIN = {0.0f, -700.0f};
    static constexpr float GRID_CELL = 0.25f;       // the path grid on the map, as in the town
    static constexpr float GRID_CLEARANCE = 0.15f;  // world units

    // "HiddenStoryManager" at MAP_ORIGIN with the map built from `map` (its middle, the map's camera
    // point, on the origin), the cat and one character per table row, the whole mode hidden. Pictures
    // come from GameData by name. Null, with `error` naming the map object, for a map that cannot be
    // built.
    static engine::GameObject* Build(engine::Runtime& runtime, const TownMapData& map,
                                     const HiddenStoryManagerDef& def, std::string& error);
    // Reads <dataFolder>/<def.mapFileName> and builds the manager as a scene root. "" on success,
    // else the file and what is wrong with it.
    static std::string Create(engine::Runtime& runtime, const std::string& dataFolder,
                              const HiddenStoryManagerDef& def = {});

    // --- set with the object (children; not owned) ---
    engine::GameObject* BackgroundCamera = nullptr;  // the map's camera
    std::string backgroundFileName;                  // the mode's music
    HiddenStoryPlayer* hiddenStoryPlayer = nullptr;
    engine::Prefab characterTemplate;  // cloned once per record at Awake
    engine::NavGridDef grid;           // the map's walkable grid, world units

    std::map<std::string, HiddenStoryNpc*> hiddenStoryNpcDic;  // the characters by id
    bool isAllowHiddenStory = false;
    // The character whose engagement runs, from its first fade until the map is back; "" otherwise.
    std::string engagedNpcId;

    bool IsAllowHiddenStory() const { return isAllowHiddenStory; }
    // The opening rule: open when every ending id of the ending table is among the reached ones (ids
    // the table no longer has, or reached twice, count for nothing). Run at creation and each time
    // the title is shown or a download replaces the reached endings.
    void CheckHiddenStory();
    // Enters the mode, in this order: the mode shown; the town and its characters hidden; the display
    // shown; the cat's GameStart; the path grid set to the map's and rescanned. The title, which calls
    // this under its fade's cover, has hidden itself first. The title's music plays on until the first
    // story. Gated by the title, not here.
    void StartHiddenStory();
    // The pause window's title path, before the world's: the mode hidden and the town's path grid back.
    // Nothing while the mode is not shown.
    void LeaveHiddenStory();
    bool IsActive() const;

    // The driver's member.
    nlohmann::json AutomationState() const;

    void AwakeInstance() override;
};

}  // namespace game
